// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two texts the layout gives a colour of its own, the observation's
// black and the result's red, were chosen for a light desktop. On a light
// palette they stay exactly as the layout says; on a dark one (a dark
// desktop theme) the observation takes the theme's own text colour and the
// result a red light enough to read, each at least 4.5:1 against what is
// behind it; under Windows' high contrast both take the system's text
// colours, as every other text does there. The rest of the window is the
// theme's to draw.

#include <QColor>
#include <QPalette>

namespace viandor {

// WCAG's contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether the palette draws light text on a dark window.
bool IsDark(const QPalette& palette);

// Whether Windows' high-contrast setting is on; false on other systems.
bool HighContrast();

// The least contrast either text keeps on a dark palette.
inline constexpr double LeastContrast = 4.5;

// The colour of the observation line's text (black on a light palette),
// drawn on `palette`'s window colour.
QColor ObservationColour(const QPalette& palette, bool highContrast = HighContrast());

// The colour of the result's text (red on a light palette), drawn on
// `palette`'s text-box background.
QColor ResultColour(const QPalette& palette, bool highContrast = HighContrast());

} // namespace viandor
