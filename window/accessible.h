// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader is told about Form1 where Qt's own accessible
// interfaces would mislead it: the window is announced as a window, and a
// label reads as its own text, even when empty, instead of borrowing the
// title of the frame it sits in; a text box reads its whole text
// (accessible_line_edit.h); and the result announcement is a notification
// (result_announcement.h).

class QMetaObject;

namespace viandor {

// Installs the interfaces for the windows of class `window` and their
// controls; needs the QApplication, and may run more than once.
void InstallAccessibleInterfaces(const QMetaObject& window);

} // namespace viandor
