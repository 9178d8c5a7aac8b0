// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print_setup.h"

#include "layout/release.h"
#include "window/text.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include <clocale>

#if defined(__GLIBC__) && defined(LC_PAPER)
#include <langinfo.h>
#define VIANDOR_LC_PAPER 1
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace viandor {
namespace {

// Room beside the page in the preview: its margins and a scroll bar.
constexpr int PreviewSideRoom = 64;

// The preview's size where it is not maximised, of the screen's.
constexpr qreal MostOfTheScreen = 0.9;

} // namespace

QPageSize LocalePaper() {
#if defined(VIANDOR_LC_PAPER)
    // glibc answers these two with numbers (millimetres) in the pointer.
    const auto height = static_cast<int>(reinterpret_cast<quintptr>(nl_langinfo(_NL_PAPER_HEIGHT)));
    const auto width = static_cast<int>(reinterpret_cast<quintptr>(nl_langinfo(_NL_PAPER_WIDTH)));
    if (width > 0 && height > 0)
        return QPageSize(QSizeF(width, height), QPageSize::Millimeter);
#elif defined(Q_OS_WIN)
    // DMPAPER_LETTER (1) or DMPAPER_A4 (9), as the regional settings say.
    DWORD paper = 0;
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IPAPERSIZE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<LPWSTR>(&paper), sizeof(paper) / sizeof(wchar_t)) > 0) {
        if (paper == DMPAPER_LETTER)
            return QPageSize(QPageSize::Letter);
        if (paper == DMPAPER_A4)
            return QPageSize(QPageSize::A4);
    }
#endif
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                         ? QPageSize::Letter
                         : QPageSize::A4);
}

QPageSize DefaultPaper(const QPrinter& printer) {
    if (!printer.printerName().isEmpty()) {
        const QPageSize own = QPrinterInfo(printer).defaultPageSize();
        if (own.isValid())
            return own;
    }
    return LocalePaper();
}

void PreparePrinter(QPrinter& printer) {
    printer.setPageSize(DefaultPaper(printer));
    printer.setDocName(Text(RecordDocumentName));
    printer.setCreator(QStringLiteral("Viandor ") + Text(Version));
}

void PreparePreview(QPrintPreviewDialog& preview, const QWidget* over) {
    const QScreen* screen = over != nullptr ? over->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // Maximised where a window manager does it; where none does, and once
    // restored, most of the screen.
    const QRect available = screen->availableGeometry();
    QRect most(QPoint(), available.size() * MostOfTheScreen);
    most.moveCenter(available.center());
    preview.setGeometry(most);
    // Naming one button drops the dialog's default ones: all of them, then.
    preview.setWindowFlags(preview.windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    auto* widget = preview.findChild<QPrintPreviewWidget*>();
    if (widget == nullptr)
        return;
    // The page's width on this screen at 100 %, as the preview scales it.
    const QPrinter* printer = preview.printer();
    const qreal page =
        printer->pageLayout().fullRect(QPageLayout::Inch).width() * widget->logicalDpiX();
    if (page + PreviewSideRoom > available.width())
        widget->fitToWidth();
    else
        widget->setZoomFactor(1.0);
}

} // namespace viandor
