// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's menu: its name, and its items' texts. Plain C++, without Qt,
// so that the manual pages' test can hold them to what the pages quote.

namespace viandor {

inline constexpr const char* WindowMenuTitle = "Registro de diseño";
inline constexpr const char* PrintText = "Imprimir registro de diseño…";
inline constexpr const char* CopyRecordText = "Copiar registro de diseño";
inline constexpr const char* CopyResultText = "Copiar resultado";
inline constexpr const char* ManualItemText = "Manual de usuario (F1)";

// Every item, in the menu's order.
inline constexpr const char* WindowMenuItems[] = {PrintText, CopyRecordText, CopyResultText,
                                                  ManualItemText};

} // namespace viandor
