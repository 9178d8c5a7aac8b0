// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the record's printer and its preview are set up before anything is
// drawn: the paper the user would expect (the printer's own, else the one
// of the user's regional settings: Letter in Colombia or the United States,
// A4 in Spain), the document's name that a PDF keeps as its title, and a
// preview large enough to read the page at its real size.

#include <QPageSize>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace viandor {

// What a printed record's PDF is titled, and a print queue names its job.
inline constexpr const char* RecordDocumentName = "Registro de diseño — Viandor";

// The paper of the user's regional settings: LC_PAPER where the C library
// tells it (glibc), the regional setting on Windows, else Letter where the
// measurement system is the United States' and A4 elsewhere.
QPageSize LocalePaper();

// The default paper of `printer`'s printer, or without one the locale's.
QPageSize DefaultPaper(const QPrinter& printer);

// Sets the default paper, the document's name and the program (with its
// version) that made it. Margins are the caller's, set afterwards.
void PreparePrinter(QPrinter& printer);

// Opens `preview` maximised on `over`'s screen, the page at 100 % (or as
// wide as the screen, where that is narrower), with a maximise button.
void PreparePreview(QPrintPreviewDialog& preview, const QWidget* over);

} // namespace viandor
