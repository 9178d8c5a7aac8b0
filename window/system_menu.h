// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// On Windows the window menu's items, the record's actions and the manual,
// are also in the window's system menu (Alt+Space), as Windows programs put
// their own commands there; elsewhere these do nothing.

#include <QtGlobal>

class QWidget;

namespace viandor {

class RecordActions;

// Appends a separator and the items to `window`'s system menu, once shown.
void AppendToSystemMenu(QWidget* window, const RecordActions* actions);

// Runs the action a system-menu command names; true when it named one.
bool SystemMenuCommand(const QWidget* window, const RecordActions* actions, void* message,
                       qintptr* result);

} // namespace viandor
