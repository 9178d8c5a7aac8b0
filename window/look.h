// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The look the fixed layout was measured for. Its places and sizes come from
// a classic desktop whose font, "MS Sans Serif", does not exist on Linux:
// fontconfig alone would give DejaVu Sans, too wide for several captions,
// while Liberation Sans keeps Arial's metrics, close enough for every caption
// to fit. The classic "Windows" style draws a frame's caption on its border
// and a small option indicator, as the layout assumes; "Fusion" would push
// the observation line onto its frame and cut "Pavimento flexible".

namespace viandor {

#ifdef _WIN32
// Windows has the layout's font as TrueType under its newer name; the old
// "MS Sans Serif" is a bitmap font there, which Qt does not draw.
inline constexpr const char* LayoutFontFamily = "Microsoft Sans Serif";
#else
inline constexpr const char* LayoutFontFamily = "MS Sans Serif";
#endif

// Maps the layout's font to its substitutes (first available wins), makes it
// the application's font and sets the application's style. Call once after creating the
// QApplication and before creating Form1; affects the whole process.
void UseLayoutLook();

} // namespace viandor
