// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the record's printing is set up: the paper of the user's regional
// settings where there is no printer (Letter in Colombia and the United
// States, A4 in Spain and Germany), a preview that opens maximised with the
// page at 100 % (fitted to the width on a screen narrower than the page),
// and a PDF titled as the record, made by this version of the program.

#include "form_fixture.h"
#include "layout/printed_page.h"
#include "layout/record_date.h"
#include "layout/release.h"
#include "window/look.h"
#include "window/platform_choice.h"
#include "window/print_setup.h"
#include "window/record_print.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace viandor;
using namespace viandor::testing;

// The window's record printed to a PDF, as the print dialog's "print to
// file" does; the sheets its text took.
int PrintToPdf(DesignWindow& form, const QString& pdf) {
    QPrinter printer;
    PreparePrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return PaintRecord(printer, PrintedPageOf(form.Record(), RecordDateNow()),
                       form.RecordedSheet());
}

class PrintSetupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseLayoutLook(); }

    void thePaperIsTheLocales_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        QTest::newRow("Colombia") << "es_CO.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("United States") << "en_US.UTF-8" << int(QPageSize::Letter);
        QTest::newRow("Spain") << "es_ES.UTF-8" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE.UTF-8" << int(QPageSize::A4);
        QTest::newRow("C") << "C" << int(QPageSize::A4);
    }
    void thePaperIsTheLocales() {
#ifndef LC_PAPER
        QSKIP("the C library has no LC_PAPER; the paper is the regional setting's");
#else
        QFETCH(QString, locale);
        QFETCH(int, paper);
        const std::string was = std::setlocale(LC_PAPER, nullptr);
        if (std::setlocale(LC_PAPER, locale.toLatin1().constData()) == nullptr)
            QSKIP("the locale is not installed (scripts/install-deps generates it)");
        const QPageSize::PageSizeId seen = LocalePaper().id();
        std::setlocale(LC_PAPER, was.c_str());
        QCOMPARE(int(seen), paper);
#endif
    }

    // Ctrl+P: the preview, on the locale's paper (run under es_CO: Letter).
    void thePreviewOpensReadable() {
        if (RunningUnderWine() && QGuiApplication::platformName() == "offscreen")
            QSKIP("under Wine the preview does not return on the offscreen platform");
#ifdef LC_PAPER
        const bool colombian =
            std::string(std::setlocale(LC_PAPER, nullptr)).rfind("es_CO", 0) == 0;
#else
        const bool colombian = false; // Windows' paper is its regional setting's
#endif
        const bool letter = colombian && QPrinterInfo::availablePrinters().isEmpty();
        auto form = OpenForm1();
        QVERIFY(form);
        bool seen = false;
        QTimer::singleShot(200, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (preview == nullptr)
                return;
            seen = true;
            [&] {
                if (letter)
                    QCOMPARE(preview->printer()->pageLayout().pageSize().id(), QPageSize::Letter);
                QVERIFY(preview->windowState() & Qt::WindowMaximized);
                for (auto button : {Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
                    QVERIFY(preview->windowFlags() & button);
#ifdef Q_OS_WIN
                // Windows' own title bar offers the maximise box (Wine's greyed it).
                if (QGuiApplication::platformName() == "windows") {
                    const auto style =
                        GetWindowLongW(reinterpret_cast<HWND>(preview->winId()), GWL_STYLE);
                    QVERIFY(style & WS_MAXIMIZEBOX);
                }
#endif
                // Maximised, or most of the screen where nothing maximises it.
                const QSize screen = preview->screen()->availableGeometry().size();
                QVERIFY2(preview->frameGeometry().width() >= screen.width() * 0.85 &&
                             preview->frameGeometry().height() >= screen.height() * 0.85,
                         qPrintable(QString("%1x%2 on %3x%4")
                                        .arg(preview->width())
                                        .arg(preview->height())
                                        .arg(screen.width())
                                        .arg(screen.height())));
                // The page as wide as at its real size, unless the screen is narrower.
                auto* widget = preview->findChild<QPrintPreviewWidget*>();
                QVERIFY(widget);
                const qreal real =
                    preview->printer()->pageLayout().fullRect(QPageLayout::Inch).width() *
                    widget->logicalDpiX();
                const qreal shown = real * widget->zoomFactor();
                const int room = widget->width();
                if (real < room) {
                    QCOMPARE(widget->zoomFactor(), 1.0);
                } else {
                    QVERIFY2(shown <= room && shown > room * 0.8,
                             qPrintable(QString("%1 of %2 pixels").arg(shown).arg(room)));
                }
            }();
            preview->reject();
        });
        QTest::keyClick(Find(*form, "Option1_0"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
    }

    // A record printed to a PDF, as the print dialog's "print to file" does.
    void thePdfIsTitledAsTheRecord() {
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        auto form = OpenForm1();
        QVERIFY(form);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("record.pdf");
        PrintToPdf(*form, pdf);
        QProcess info;
        info.start(pdfinfo, {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString fields = QString::fromUtf8(info.readAllStandardOutput());
        const auto field = [&fields](const char* name) {
            return QRegularExpression(QString("^%1:\\s+(.*)$").arg(name),
                                      QRegularExpression::MultilineOption)
                .match(fields)
                .captured(1);
        };
        QCOMPARE(field("Title"), QString("Registro de diseño — Viandor"));
        QCOMPARE(field("Creator"), "Viandor " + Text(Version));
    }

    // The window on the record is drawn, not photographed: the PDF holds no
    // image, and the window's own texts are text in it.
    void theWindowIsDrawnInThePdf() {
        const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdfimages.isEmpty() || pdftotext.isEmpty())
            QSKIP("pdfimages and pdftotext (poppler-utils) are not installed");
        auto form = OpenForm1();
        QVERIFY(form);
        TypeExample(*form, RigidExample, false);
        Press(*form, "Command1");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("record.pdf");
        QCOMPARE(PrintToPdf(*form, pdf), 1);
        const auto run = [](const QString& program, const QStringList& arguments) {
            QProcess process;
            process.start(program, arguments);
            return process.waitForFinished(30000)
                       ? QString::fromUtf8(process.readAllStandardOutput())
                       : QString();
        };
        if (qEnvironmentVariableIsSet("VIANDOR_KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("VIANDOR_KEEP_PDF"));
        // "-list" writes two heading lines, then one line an image: its
        // width and height in the fourth and fifth columns. The style's
        // little glyphs (the list's arrow) may stay pictures; the window
        // (1545 by 1347 pixels as a picture) may not.
        const QStringList images = run(pdfimages, {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
        QVERIFY(images.size() >= 2);
        for (const QString& line : images.mid(2)) {
            const QStringList columns = line.simplified().split(' ');
            QVERIFY2(columns.size() > 4 && columns[3].toInt() <= 16 && columns[4].toInt() <= 16,
                     qPrintable(line));
        }
        const QString text = run(pdftotext, {pdf, "-"});
        for (const char* caption : {"Información adicional para pavimentos rígidos",
                                    "Serviciabilidad inicial y final", "Observaciones"})
            QVERIFY2(text.contains(Text(caption)), caption);
    }
};

QTEST_MAIN(PrintSetupTest)
#include "print_setup_test.moc"
