// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Turns one row of the layout table into a widget: its kind, place and size
// in pixels, design-time text, alignment, font and colours. Binding and focus
// order are the window's business.

#include "layout/control_table.h"

#include <QRect>

class QWidget;

namespace viandor {

// Twips to device-independent pixels; Qt scales these by the screen's
// device-pixel ratio on high-DPI screens.
constexpr int TwipsToPixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

QRect TwipsRect(const ControlRow& row);

QWidget* CreateControl(const ControlRow& row, QWidget* container);

} // namespace viandor
