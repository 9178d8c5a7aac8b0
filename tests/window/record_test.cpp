// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design record from the desktop window, after the guide's rigid design
// typed with the desktop's own decimal mark (run under C and es_CO): printed
// through QPrinter to a PDF read back with pdftotext, copied as one HTML
// table and as tab-separated rows, the shown result copied by Ctrl+C where
// no text is selected, and the window's menu on a right click and on the
// Menu key.

#include "form_fixture.h"
#include "layout/design_record.h"
#include "layout/printed_page.h"
#include "layout/record_date.h"
#include "layout/release.h"
#include "tests/expected_texts.h"
#include "window/look.h"
#include "window/record_actions.h"
#include "window/record_print.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace viandor;
using namespace viandor::testing;

namespace {

const QString Heading = QString::fromStdString(RecordHeading(Version));

// The rows the record of the guide's rigid design holds, numbers with ".".
QList<QStringList> RigidRows() {
    QList<QStringList> rows;
    for (const RecordCells& r : RigidExampleRecord)
        rows << QStringList{Text(r.Name), Text(r.Value), Text(r.Unit), Text(r.SIValue),
                            Text(r.SIUnit)};
    return rows;
}

const QStringList Headings(std::begin(RecordHeadings), std::end(RecordHeadings));

// The record as its printed lines say it: "k: 72 pci (19.5 MPa/m)".
QStringList PrintedLines(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows) {
        QString line = row[0] + ": " + row[1];
        if (!row[2].isEmpty())
            line += " " + row[2];
        if (!row[3].isEmpty())
            line += " (" + row[3] + " " + row[4] + ")";
        lines << line;
    }
    return lines;
}

QStringList Squeezed(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The popup menu open once the event loop runs: its items' texts and
// shortcuts (a separator as "-"), then closed.
QStringList MenuWhenShown(const std::function<void()>& open) {
    QStringList items;
    QTimer::singleShot(50, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction* action : menu->actions())
            items << (action->isSeparator()
                          ? QString("-")
                          : action->text() + " | " + action->shortcut().toString());
        menu->close();
    });
    open();
    QTest::qWait(100);
    return items;
}

const QStringList RecordItems{"Imprimir registro de diseño… | Ctrl+P",
                              "Copiar registro de diseño | Ctrl+Shift+C",
                              "Copiar resultado | Ctrl+C"};

} // namespace

class RecordTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::vector<Warning> warnings;
    QString mark;
    int printed = 0;

    QString WithMark(QString text) const { return text.replace('.', mark); }
    QList<QStringList> Rows() const {
        QList<QStringList> rows = RigidRows();
        for (QStringList& row : rows)
            for (int i : {1, 3})
                row[i] = WithMark(row[i]);
        return rows;
    }

    // The guide's rigid design, every number typed with the desktop's mark.
    void CalculateRigid() {
        ChooseMode(*form, true, false);
        Fill(*form, TypedWithMark(EntriesOf(RigidExample, false), mark));
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(Result(*form), WithMark("10.00"));
    }

    // Prints the record to a PDF on `paper`: its lines and its number of pages.
    std::pair<QStringList, int> Printed(QPageSize::PageSizeId paper = QPageSize::A4) {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            return {{}, 0};
        QTemporaryDir dir;
        // VIANDOR_KEEP_PDF: a folder to keep the PDFs in, to be looked at.
        const QString kept = qEnvironmentVariable("VIANDOR_KEEP_PDF");
        const QString name = QString("record-%1.pdf").arg(++printed);
        const QString pdf = kept.isEmpty() ? dir.filePath(name) : QDir(kept).filePath(name);
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(paper));
            printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
            PaintRecord(printer, PrintedPageOf(form->Record(), RecordDateNow()),
                        form->RecordedSheet());
        }
        const QString info = Run("pdfinfo", {pdf});
        const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        return {Squeezed(Run(pdftotext, {pdf, "-"})), pages};
    }

    QString Announced() const { return Find(*form, "ResultAnnouncement")->accessibleName(); }

private slots:
    void initTestCase() {
        UseLayoutLook();
        std::setlocale(LC_ALL, "");
        mark = QLocale::system().decimalPoint();
    }
    void init() {
        form = OpenForm1(warnings);
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void theRecordPrintsOnOnePage() {
        CalculateRigid();
        auto [lines, pages] = Printed();
        if (pages == 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(pages, 1);
        QVERIFY2(lines.contains(Heading), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(RigidDesignCaptions.Frame6));
        for (const QString& line : PrintedLines(Rows()))
            QVERIFY2(lines.contains(line), qPrintable(line + " not in:\n" + lines.join('\n')));
        QVERIFY(!lines.join(' ').contains(QString(DataChangedText)));

        // Changed afterwards, the record still holds the calculation, and says so.
        Type(*form, "Text7", "6000000");
        std::tie(lines, pages) = Printed();
        QCOMPARE(pages, 1);
        QVERIFY(lines.join(' ').contains(QString(DataChangedText)));
        QVERIFY(lines.contains("W18: 5100000 ESAL"));
        QVERIFY(lines.contains(WithMark("D: 10.00 plg (25.4 cm)")));
    }

    // The longest record: the thickest slab with its observation, and the
    // notice that the data changed since, on one page of either paper.
    void theLongestRecordPrintsOnOnePageOfEitherPaper() {
        ChooseMode(*form, true, false);
        Fill(*form, TypedWithMark(EntriesOf(ThickRigid, false), mark));
        Press(*form, "Command1");
        QCOMPARE(Result(*form), WithMark(ThickRigid.Design.c_str()));
        Type(*form, "Text7", "6000000");
        for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
            const auto [lines, pages] = Printed(paper);
            if (pages == 0)
                QSKIP("pdftotext (poppler-utils) is not installed");
            QCOMPARE(pages, 1);
            const QString all = lines.join(' ');
            QVERIFY2(all.contains(QString(DataChangedText)), qPrintable(all));
            QVERIFY2(all.contains(QString(ThicknessWarning)), qPrintable(all));
            QVERIFY(lines.contains(WithMark("ZR: -3.750")));
        }
    }

    // Before any result the page lists only what is typed, and says so.
    void beforeAnyResultThePageListsWhatIsTyped() {
        Type(*form, "Text3", WithMark("4.2"));
        const auto [lines, pages] = Printed();
        if (pages == 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(pages, 1);
        QVERIFY2(lines.contains(Heading), qPrintable(lines.join('\n')));
        for (const QString& line :
             {Text(ReliabilityName) + ": " + NoLevelChosenText,
              Text(InitialPSIName) + ": " + WithMark("4.2"), QString(NoResultText)})
            QVERIFY2(lines.contains(line), qPrintable(line + " not in:\n" + lines.join('\n')));
        QVERIFY(!lines.join(' ').contains(QString(DataChangedText)));
        for (const QString& line : lines)
            QVERIFY2(!line.startsWith(Text(SoName) + ":"), qPrintable(line));
    }

    // Ctrl+P opens the preview of that one page.
    void ctrlPOpensThePrintPreview() {
        if (VIANDOR_TESTS_UNDER_WINE && QGuiApplication::platformName() == "offscreen")
            QSKIP("under Wine the preview does not return on the offscreen platform; the "
                  "Windows platform's run on a virtual X server shows it");
        CalculateRigid();
        int pages = -1;
        QString title;
        QTimer::singleShot(100, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (preview == nullptr)
                return;
            title = preview->windowTitle();
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            preview->reject();
        });
        QTest::keyClick(Find(*form, "Option1_1"), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(title, QString("Imprimir registro de diseño…"));
        QCOMPARE(pages, 1);
    }

    void theRecordIsCopiedAsOneTableAndAsTabSeparatedRows() {
        CalculateRigid();
        QTest::keyClick(Find(*form, "Command1"), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml() && data->hasText());
        QCOMPARE(Announced(), QString(RecordCopiedText));

        const QString html = data->html();
        QCOMPARE(html.count("<table"), 1);
        QVERIFY(html.contains("<p><b>" + Heading + "</b></p>"));
        // ZR's value for any spreadsheet, whatever the desktop's mark.
        QVERIFY(html.contains("<td sdval=\"-1.645\" sdnum=\"1033;0;0.000\" x:num=\"-1.645\"") &&
                html.contains(">" + WithMark("-1.645") + "</td>"));
        QList<QStringList> cells;
        const QRegularExpression row("<tr>(.*?)</tr>"), cell("<t[hd][^>]*>(.*?)</t[hd]>");
        for (const auto& r : row.globalMatch(html)) {
            QStringList texts;
            for (const auto& c : cell.globalMatch(r.captured(1)))
                texts << c.captured(1);
            cells << texts;
        }
        QCOMPARE(cells, QList<QStringList>{Headings} + Rows());

        const QStringList lines = data->text().split("\r\n", Qt::SkipEmptyParts);
        const qsizetype at = lines.indexOf(Headings.join('\t'));
        QCOMPARE(at, 2); // the heading and the date above
        QList<QStringList> rows;
        for (qsizetype i = at + 1; i < lines.size(); ++i)
            rows << lines[i].split('\t');
        QCOMPARE(rows, Rows());
    }

    // Ctrl+C copies the shown result where no text is selected, and a
    // text box's selection where there is one.
    void ctrlCCopiesTheResultWhereNothingIsSelected() {
        CalculateRigid();
        QApplication::clipboard()->clear();
        QTest::keyClick(Find(*form, "Option1_1"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), WithMark("10.00"));
        QCOMPARE(Announced(), QString(ResultCopiedText));

        auto* so = Find<QLineEdit>(*form, "Text2");
        QTest::mouseClick(so, Qt::LeftButton);
        so->deselect();
        QApplication::clipboard()->clear();
        QTest::keyClick(so, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), WithMark("10.00"));
        QTest::keyClick(so, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(so, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), WithMark("0.29"));
    }

    // The window's menu where no text can be edited, by mouse and by key; a
    // text box's own menu keeps its items and gains the three.
    void theWindowsMenuOpensWhereNothingIsEditable_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("how");
        QTest::newRow("banner, right click") << "Label13"
                                             << "mouse";
        QTest::newRow("frame, right click") << "Frame1"
                                            << "mouse";
        QTest::newRow("disabled result box, right click") << "Text6"
                                                          << "mouse";
        QTest::newRow("greyed rigid input, right click") << "Text1"
                                                         << "mouse";
        QTest::newRow("option, Menu key") << "Option1_0"
                                          << "Menu";
        QTest::newRow("button, Shift+F10") << "Command1"
                                           << "Shift+F10";
    }
    void theWindowsMenuOpensWhereNothingIsEditable() {
        QFETCH(QString, control);
        QFETCH(QString, how);
        QWidget* widget = Find(*form, control.toStdString());
        const QStringList items = MenuWhenShown([&] {
            if (how == "mouse") {
                const QPoint middle = widget->rect().center();
                QContextMenuEvent event(QContextMenuEvent::Mouse, middle,
                                        widget->mapToGlobal(middle));
                QApplication::sendEvent(widget, &event);
            } else {
                widget->setFocus();
                QTest::keyClick(widget, how == "Menu" ? Qt::Key_Menu : Qt::Key_F10,
                                how == "Menu" ? Qt::NoModifier : Qt::ShiftModifier);
            }
        });
        // The record's three, then the way to the manual.
        QCOMPARE(items, RecordItems + QStringList({"-", "Manual de usuario (F1) | F1"}));
    }

    void aTextBoxsMenuGainsTheThreeAfterItsOwn() {
        auto* so = Find<QLineEdit>(*form, "Text2");
        QTest::mouseClick(so, Qt::LeftButton);
        const QStringList items =
            MenuWhenShown([so] { QTest::keyClick(so, Qt::Key_F10, Qt::ShiftModifier); });
        QVERIFY2(items.size() > RecordItems.size() + 2, qPrintable(items.join('\n')));
        QCOMPARE(items.mid(items.size() - RecordItems.size()), RecordItems);
        QCOMPARE(items[items.size() - RecordItems.size() - 1], QString("-"));
    }

    // On Windows the window menu's items are also in the system menu
    // (Alt+Space), and a command chosen there runs its action.
    void theSystemMenuHoldsTheWindowMenu() {
#ifndef Q_OS_WIN
        QSKIP("the system menu is Windows' own");
#else
        if (QGuiApplication::platformName() != "windows")
            QSKIP("the system menu needs the Windows platform's real window");
        CalculateRigid();
        const HWND window = reinterpret_cast<HWND>(form->winId());
        HMENU menu = GetSystemMenu(window, FALSE);
        QVERIFY(menu != nullptr);
        const int count = GetMenuItemCount(menu);
        QVERIFY(count > 6);
        QStringList items;
        for (int i = count - 6; i < count; ++i) {
            wchar_t text[200] = {};
            GetMenuStringW(menu, i, text, 200, MF_BYPOSITION);
            items << (GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR
                          ? QString("-")
                          : QString::fromWCharArray(text).section('\t', 0, 0));
        }
        QCOMPARE(items,
                 (QStringList{"-", "Imprimir registro de diseño…", "Copiar registro de diseño",
                              "Copiar resultado", "-", "Manual de usuario (F1)"}));
        QApplication::clipboard()->clear();
        SendMessageW(window, WM_SYSCOMMAND, GetMenuItemID(menu, count - 3), 0);
        QCOMPARE(QApplication::clipboard()->text(), WithMark("10.00"));
        SendMessageW(window, WM_SYSCOMMAND, GetMenuItemID(menu, count - 4), 0);
        QVERIFY(QApplication::clipboard()->mimeData()->hasHtml());
#endif
    }

    // Before any result Ctrl+C leaves the clipboard alone and says why.
    void withoutAResultNothingIsCopied() {
        QApplication::clipboard()->setText("kept");
        QTest::keyClick(Find(*form, "Option1_0"), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
        QCOMPARE(Announced(), QString(NoResultText));
    }
};

QTEST_MAIN(RecordTest)
#include "record_test.moc"
