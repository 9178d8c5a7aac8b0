// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the design record's commands are called on each face: the desktop
// window's menu and its items, and the web page's footer buttons (the web
// build writes these two into the page).

#include <string_view>

namespace viandor {

inline constexpr std::string_view RecordMenuTitle = "Registro de diseño";
inline constexpr std::string_view PrintRecordItem = "Imprimir registro de diseño…";
inline constexpr std::string_view CopyRecordItem = "Copiar registro de diseño";
inline constexpr std::string_view CopyResultItem = "Copiar resultado";
// The desktop menu's last item, after a separator: F1 does the same.
inline constexpr std::string_view UserManualItem = "Manual de usuario (F1)";

// Every item of the desktop's menu, in its order.
inline constexpr std::string_view RecordMenuItems[] = {PrintRecordItem, CopyRecordItem,
                                                       CopyResultItem, UserManualItem};

// How long the note a copy shows stays, on both faces.
inline constexpr int CopyNoteMilliseconds = 4000;

inline constexpr std::string_view PrintRecordButton = "Imprimir registro";
inline constexpr std::string_view CopyRecordButton = "Copiar registro";

} // namespace viandor
