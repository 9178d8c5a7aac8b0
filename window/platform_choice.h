// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which Qt platform the program asks for, and so who draws its text. On
// Windows itself Qt's default: Windows draws the glyphs, smoothed by ClearType
// as the user set it, as in every other program there. Under Wine, whose
// font driver left out every capital "I" of the captions, Qt's own FreeType
// rasterizer draws them, as on Linux.

#include <QByteArray>

namespace viandor {

// The Windows platform with Qt's FreeType rasterizer.
inline constexpr const char* WinePlatform = "windows:fontengine=freetype";

// What QT_QPA_PLATFORM should hold, given whether the program runs under Wine
// and what the environment already holds there (empty: unset). A choice in the
// environment stands; empty: leave it unset, Qt's default.
QByteArray PlatformFor(bool underWine, const QByteArray& fromEnvironment);

// Whether this Windows program runs under Wine, whose ntdll exports
// wine_get_version. Always false on other systems.
bool RunningUnderWine();

// Sets QT_QPA_PLATFORM as PlatformFor says. Call before the application
// object exists.
void ChoosePlatform();

} // namespace viandor
