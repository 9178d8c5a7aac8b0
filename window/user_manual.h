// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's manual from the window: F1, and an item of the window's menu,
// open the manual installed with the program (the Debian package's HTML in
// share/doc, the Windows package's copy beside the program) in the desktop's
// browser. Where there is none, as in a build tree, a message says where it
// was looked for and where the manual is.

#include "layout/record_commands.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QUrl;
class QWidget;

namespace viandor {

inline constexpr const char* ManualTitle = "Manual de usuario";

class UserManual : public QObject {
    Q_OBJECT

public:
    // What opens a file's URL in the desktop's browser; false if it could not.
    using Opener = std::function<bool(const QUrl&)>;

    // Adds F1 to `window`; the manual is looked for from the program's folder.
    explicit UserManual(QWidget* window);

    QAction* Action() const { return action; }

    // Tests look elsewhere, and open nothing.
    void SetProgramFolder(const QString& folder) { programFolder = folder; }
    void SetOpener(Opener opener) { open = std::move(opener); }

    // The installed manual's file, the HTML one first; empty where neither is.
    QString InstalledManual() const;

    // The manual's action of `window`; nullptr where it has none.
    static QAction* ActionOf(const QWidget* window);

    // Appends a separator and the manual's item to `menu`, where `window`
    // has the manual's action.
    static void AddToMenu(QMenu& menu, const QWidget* window);

private:
    void OpenManual();

    QWidget* window;
    QAction* action;
    QString programFolder;
    Opener open;
};

} // namespace viandor
