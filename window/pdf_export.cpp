// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/pdf_export.h"

#include "window/preview_keys.h"
#include "window/print_setup.h"
#include "window/text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>

namespace viandor {
namespace {

const QString Suffix = QStringLiteral("pdf");

// Asks for the file, starting at ProposedPdf's folder and name. Cancelled, or with no file chosen,
// it returns with nothing written and the preview still open; otherwise the preview's pages are
// printed to that file and the preview closes as accepted.
void ExportToPdf(QPrintPreviewDialog& preview) {
    // Qt's own title, in Qt's words for the desktop's language.
    QFileDialog dialog(&preview,
                       QCoreApplication::translate("QPrintPreviewDialog", "Export to PDF"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("*.") + Suffix);
    // A name typed without an extension gets the suffix appended: "informe" is saved as
    // "informe.pdf".
    dialog.setDefaultSuffix(Suffix);
    const QFileInfo proposed(ProposedPdf());
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // A file name ending in .pdf makes QPrinter write a PDF there; the preview widget then prints
    // its pages through this printer.
    preview.printer()->setOutputFileName(dialog.selectedFiles().constFirst());
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
        pages->print();
    preview.accept();
}

} // namespace

QString ProposedPdf() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(Text(RecordDocumentName) + QLatin1Char('.') + Suffix);
}

void PrintPreviewToPdf(QPrintPreviewDialog& preview) {
    QAction* print = PreviewPrintAction(preview);
    // Without a print action the preview keeps Qt's own behaviour.
    if (print == nullptr)
        return;
    // In place of the preview's own answer to its print action.
    QObject::disconnect(print, &QAction::triggered, &preview, nullptr);
    // The preview is the connection's context, so the connection goes with the preview and the
    // captured reference never outlives it.
    QObject::connect(print, &QAction::triggered, &preview, [&preview] { ExportToPdf(preview); });
}

void UsePdfExportWhereNeeded(QPrintPreviewDialog& preview) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // A native printer keeps Qt's own printing; only a printer that writes a file gets the file
    // dialog.
    if (preview.printer()->outputFormat() != QPrinter::NativeFormat)
        PrintPreviewToPdf(preview);
#else
    (void)preview;
#endif
}

} // namespace viandor
