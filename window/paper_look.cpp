// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/paper_look.h"

#include "window/fixed_colours.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace viandor {

// The desktop's palette where it is light, as the window shows it; a dark one gives way to the
// style's standard palette.
QPalette PaperPalette() {
    const QPalette desktop = QApplication::palette();
    return IsDark(desktop) ? QApplication::style()->standardPalette() : desktop;
}

// Keeps the palette it found so the destructor can put it back; on a light desktop nothing is
// changed.
PaperPaletteScope::PaperPaletteScope() : saved(QApplication::palette()) {
    if (!IsDark(saved))
        return;
    QApplication::setPalette(PaperPalette());
    swapped = true;
}

// Restores only what the constructor swapped, so a light desktop's palette is left untouched.
PaperPaletteScope::~PaperPaletteScope() {
    if (swapped)
        QApplication::setPalette(saved);
}

void DrawOnPaper(const QTextDocument& document, QPainter& painter) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = PaperPalette();
    for (auto role : {QPalette::Text, QPalette::WindowText})
        context.palette.setColor(role, Qt::black);
    // The layout's drawing may change the painter's pen or brush; saving around it hands the
    // caller its painter back as it was.
    painter.save();
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace viandor
