// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window offers of its design record, without a control of its
// own: printing it with a preview, copying it, and copying the shown result.
// The three are actions with their shortcuts (Ctrl+P, Ctrl+Shift+C, Ctrl+C
// where no text is selected), in the menu that opens on a right click
// anywhere but an editable text box, or on the Menu key or Shift+F10; an
// editable text box's own menu gains them after a separator.

#include "window/menu_texts.h"

#include <QObject>

#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace viandor {

class Form1;

class RecordActions : public QObject {
    Q_OBJECT

public:
    // Adds the actions to `form` and watches its controls' keys.
    explicit RecordActions(Form1* form);

    QAction* Print() const { return actions[0]; }
    QAction* CopyRecord() const { return actions[1]; }
    QAction* CopyResult() const { return actions[2]; }
    const std::array<QAction*, 3>& All() const { return actions; }

    // Opens the window's menu at `globalPos` and waits until it closes.
    void ExecWindowMenu(const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrintPreview();
    void CopyRecordNow();
    void CopyResultNow();
    void GiveEditMenu(QLineEdit* box);

    Form1* form;
    std::array<QAction*, 3> actions{};
};

} // namespace viandor
