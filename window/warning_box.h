// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's WarningBox: a modal message box with the warning icon and one
// OK button, owned by the given window; returns once the user dismisses it.

#include <string_view>

class QWidget;

namespace viandor {

void ShowWarningBox(QWidget* owner, std::string_view text, std::string_view title);

} // namespace viandor
