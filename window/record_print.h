// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design record on one printed page, as the web edition prints it: a
// heading with the version and the date, the window drawn without its
// frame as it stood at the calculation the record holds, and the record's
// lines. Drawn on whatever QPrinter the caller gives: the print preview's,
// the system's printers, or a PDF a test chooses.

#include "engine/design_sheet.h"
#include "layout/design_record.h"

#include <QImage>
#include <QString>

class QPrinter;

namespace viandor {

// Now, as the record's date: "13 de diciembre de 2026, 17:45".
QString RecordDate();

// Form1 showing `sheet`, its client area down to the observations (the
// buttons mean nothing on paper), at `scale` times its size.
QImage WindowPicture(const DesignSheet& sheet, qreal scale);

void PaintRecord(QPrinter& printer, const DesignRecord& record, const DesignSheet& pictured,
                 const QString& date);

} // namespace viandor
