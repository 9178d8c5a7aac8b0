// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Paper is white, whatever the desktop's theme: the printed record's text is
// black, and the window's picture on it is drawn in a light palette, the
// kind its fixed colours were chosen for (the desktop's own where it is
// light, as the window shows it; otherwise the style's standard one).

#include <QPalette>

class QPainter;
class QTextDocument;

namespace viandor {

// The light palette a window is drawn in on paper.
QPalette PaperPalette();

// While it lives, windows made are drawn in PaperPalette(): where the
// application's palette is dark it is swapped for the light one, and put
// back at the end. Make the window to picture inside it.
class PaperPaletteScope {
public:
    PaperPaletteScope();
    ~PaperPaletteScope();
    PaperPaletteScope(const PaperPaletteScope&) = delete;
    PaperPaletteScope& operator=(const PaperPaletteScope&) = delete;

private:
    QPalette saved;
    bool swapped = false;
};

// Draws `document` with `painter` as QTextDocument::drawContents does, its
// text black rather than the desktop's text colour.
void DrawOnPaper(const QTextDocument& document, QPainter& painter);

} // namespace viandor
