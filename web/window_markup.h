// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Form1 as the page's own markup, written at build time from the layout and
// binding tables and the start-up sheet: the page shows the whole window
// before any script has run, and its scripts bind to these elements instead
// of making them. The elements, their classes and attributes are what the
// page's scripts read and redraw (web/site/controls.js, combo.js, draw.js).

#include <string>

namespace viandor::web {

// The Form1 element with every control in it, each at its line of the
// column arrangement and showing the sheet of a fresh start-up.
std::string FormMarkup();

// The places of the window and its controls, as the custom properties the
// desktop arrangement takes (viandor.css): a stylesheet, since the page's
// Content-Security-Policy allows no style attribute.
std::string PlacesStylesheet();

} // namespace viandor::web
