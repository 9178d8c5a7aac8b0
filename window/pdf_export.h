// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing to a PDF where the printer is no printer (Windows with no
// printer, or the PDF printer chosen): Qt's preview asks for the file with
// no name, in the program's folder. Here the file dialog proposes the
// record's name in the user's Documents folder, as the Linux print dialog
// proposes it in the current one; cancelled, it writes nothing and the
// preview stays open.

class QPrintPreviewDialog;
class QString;

namespace viandor {

// The PDF proposed for a record: "Registro de diseño — Viandor.pdf" in the
// user's Documents folder.
QString ProposedPdf();

// Makes the preview's print action ask for the PDF so, and print to it.
void PrintPreviewToPdf(QPrintPreviewDialog& preview);

// Does so where the platform's own preview would ask with no name (Windows
// and macOS, a printer that writes a PDF); elsewhere the print dialog asks.
void UsePdfExportWhereNeeded(QPrintPreviewDialog& preview);

} // namespace viandor
