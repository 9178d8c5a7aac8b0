// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design record's printed page (layout/printed_page.h) drawn on
// whatever QPrinter the caller gives: the print preview's, the system's
// printers, or a PDF a test chooses. The window on it is drawn without its
// frame, as it stood at the calculation the record holds.

#include "engine/design_sheet.h"
#include "layout/printed_page.h"

#include <QImage>

class QPrinter;

namespace viandor {

// The window's drawing on paper (window/window_drawing.h) as an image, at
// `scale` times its size: the buttons left out, as they mean nothing on
// paper.
QImage WindowPicture(const DesignSheet& sheet, qreal scale);

// Draws the page on one sheet of the printer's paper and returns how many
// sheets its text would take: anything but 1 is a page that does not fit.
int PaintRecord(QPrinter& printer, const PrintedPage& page, const DesignSheet& pictured);

} // namespace viandor
