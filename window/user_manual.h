// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's manual from the window: F1, and an item of the window's menu,
// open the manual installed with the program (the Debian package's HTML in
// share/doc, the Windows package's copy beside the program), or the one its
// build tree rendered, in the desktop's browser; where no browser takes it,
// the program shows it itself. Where there is no manual at all, a message
// says where it was looked for and where the manual is.

#include "layout/record_commands.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QUrl;
class QWidget;

namespace viandor {

class UserManual : public QObject {
    Q_OBJECT

public:
    // What opens a file's URL in the desktop's browser; false if it could
    // not. Unset, the desktop's own way (window/desktop_opener.h).
    using Opener = std::function<bool(const QUrl&)>;

    // Adds F1 to `window`; the manual is looked for from the program's folder.
    explicit UserManual(QWidget* window);

    QAction* Action() const { return action; }

    // Tests look elsewhere, and open nothing.
    void SetProgramFolder(const QString& folder) { programFolder = folder; }
    void SetOpener(Opener opener) { open = std::move(opener); }

    // The installed manual's file, else the build tree's, the HTML one first;
    // empty where none is.
    QString InstalledManual() const;

    // The manual's action of `window`; nullptr where it has none.
    static QAction* ActionOf(const QWidget* window);

    // Appends a separator and the manual's item to `menu`, where `window`
    // has the manual's action.
    static void AddToMenu(QMenu& menu, const QWidget* window);

private:
    void OpenManual();
    void ShowNotFound();

    QWidget* window;
    QAction* action;
    QString programFolder;
    Opener open;
};

} // namespace viandor
