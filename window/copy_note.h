// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a copy did, shown to the eye for a few seconds: a note drawn as a
// tooltip is, over the window between its two buttons. It is no control:
// it takes neither the focus nor a click, and leaves on its own (or as soon
// as the window moves, hides or gives way to another). Screen
// readers hear the same words from the window's announcement, not from it.

#include "layout/record_commands.h"

#include <QLabel>
#include <QTimer>

namespace viandor {

class CopyNote : public QLabel {
    Q_OBJECT

public:
    // How long a note stays.
    static constexpr int ShownMilliseconds = CopyNoteMilliseconds;

    // Shows `text` over `window` (its one note, made the first time).
    static void Show(QWidget* window, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The note leaves with the window: moved, hidden or left for another.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CopyNote(QWidget* window);

    QTimer leave; // hides the note once its time is up
};

} // namespace viandor
