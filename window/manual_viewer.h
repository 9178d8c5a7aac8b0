// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's manual shown by the program itself, where the desktop has no
// browser to show it: a window of its own beside Form1, the manual's HTML
// (or its Markdown) rendered by Qt, its pictures beside it, its links to the
// web opened by the desktop. Escape closes it.

class QString;
class QWidget;

namespace viandor {

// The manual's title, on its window and on the message where it cannot open.
inline constexpr const char* ManualTitle = "Manual de usuario";

// Shows `file` in the manual's window of `owner`, made the first time and
// raised after.
void ShowManualHere(QWidget* owner, const QString& file);

} // namespace viandor
