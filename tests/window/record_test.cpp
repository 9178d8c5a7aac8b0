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
#include <QMap>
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

// Rows of the record of the guide's rigid design, numbers with ".".
template <std::size_t N>
QList<QStringList> RowsOf(const RecordCells (&cells)[N]) {
    QList<QStringList> rows;
    for (const RecordCells& r : cells)
        rows << QStringList{Text(r.Name),         Text(r.Value),  Text(r.Unit),
                            Text(r.SIValue),      Text(r.SIUnit), Text(r.TechnicalValue),
                            Text(r.TechnicalUnit)};
    return rows;
}

// The check's terms as the printed table's rows read across (-layout): a
// term's name, then its values in the order the copy lists them; the sums
// likewise. The names of the values they are taken at, and of the lines
// above the table, are no such rows.
QStringList TableLines(const QList<QStringList>& check) {
    QStringList names;
    QMap<QString, QStringList> values;
    for (const QStringList& row : check.mid(4)) {
        // The verdict is a line below the table; the traffic's row says its unit.
        if (row[0].startsWith("D") || row[0] == "Conclusión")
            continue;
        const QString name = row[2] == "ESAL" ? row[0] + " (ESAL)" : row[0];
        if (!names.contains(name))
            names << name;
        values[name] << row[1];
    }
    QStringList lines;
    for (const QString& name : names)
        lines << name + " " + values[name].join(' ');
    return lines;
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
            line += " (" + row[3] + " " + row[4] +
                    (row[5].isEmpty() ? QString() : "; " + row[5] + " " + row[6]) + ")";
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

    std::unique_ptr<DesignWindow> form;
    std::vector<Warning> warnings;
    QString mark;
    int printed = 0;

    QString WithMark(QString text) const { return text.replace('.', mark); }
    // The record's rows and its check's, with the desktop's mark: the
    // check's names hold numbers too.
    QList<QStringList> Rows() const { return Marked(RowsOf(RigidExampleRecord), {1, 3, 5}); }
    QList<QStringList> Check() const { return Marked(RowsOf(RigidExampleCheck), {0, 1, 3}); }
    QList<QStringList> Marked(QList<QStringList> rows, std::initializer_list<int> cells) const {
        for (QStringList& row : rows)
            for (int i : cells)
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

    // The record printed to a PDF on `paper`: its text by lines, and again
    // with its table's rows read across; its number of pages, and of
    // sheets its text would take.
    struct Print {
        QStringList Lines, Across;
        int Pages = 0, Sheets = 0;
    };
    Print PrintedOn(QPageSize::PageSizeId paper) {
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            return {};
        Print print;
        QTemporaryDir dir;
        // VIANDOR_KEEP_PDF: a folder to keep the PDFs in, to be looked at.
        const QString kept = qEnvironmentVariable("VIANDOR_KEEP_PDF");
        const QString name = QString("record-%1.pdf").arg(++printed);
        const QString pdf = kept.isEmpty() ? dir.filePath(name) : QDir(kept).filePath(name);
        {
            QPrinter printer; // as the program's preview makes it
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(paper));
            // The margins the program's preview prints with.
            const double margin = PageMarginMillimetres;
            printer.setPageMargins(QMarginsF(margin, margin, margin, margin),
                                   QPageLayout::Millimeter);
            print.Sheets = PaintRecord(printer, PrintedPageOf(form->Record(), RecordDateNow()),
                                       form->RecordedSheet());
        }
        const QString info = Run("pdfinfo", {pdf});
        print.Pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
        print.Lines = Squeezed(Run(pdftotext, {pdf, "-"}));
        print.Across = Squeezed(Run(pdftotext, {"-layout", pdf, "-"}));
        return print;
    }
    std::pair<QStringList, int> Printed(QPageSize::PageSizeId paper = QPageSize::A4) {
        const Print print = PrintedOn(paper);
        return {print.Lines, print.Sheets == 1 ? print.Pages : print.Sheets};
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

    // On A4 and on Letter, the guide's rigid design and below its result
    // the check: the equation, log10 W18, the terms in a table.
    void theRecordPrintsOnOnePage_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }
    void theRecordPrintsOnOnePage() {
        QFETCH(int, paper);
        CalculateRigid();
        Print print = PrintedOn(QPageSize::PageSizeId(paper));
        if (print.Pages == 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(print.Pages, 1);
        QCOMPARE(print.Sheets, 1);
        QStringList& lines = print.Lines;
        QVERIFY2(lines.contains(Heading), qPrintable(lines.join('\n')));
        QVERIFY(lines.contains(RigidDesignCaptions.Frame6));
        for (const QString& line : PrintedLines(Rows()))
            QVERIFY2(lines.contains(line), qPrintable(line + " not in:\n" + lines.join('\n')));
        QVERIFY(!lines.join(' ').contains(QString(DataChangedText)));
        const QList<QStringList> check = Check();
        QVERIFY(lines.contains(check[0][0]));
        for (const QStringList& row : check.mid(1, 3))
            QVERIFY2(lines.join(' ').contains(row[0] + ": " + row[1]), qPrintable(row[0]));
        for (const QString& line : TableLines(check))
            QVERIFY2(print.Across.contains(line),
                     qPrintable(line + " not in:\n" + print.Across.join('\n')));

        // Changed afterwards, the record still holds the calculation, and says so.
        Type(*form, "Text7", "6000000");
        print = PrintedOn(QPageSize::PageSizeId(paper));
        QCOMPARE(print.Pages, 1);
        QCOMPARE(print.Sheets, 1);
        QVERIFY(lines.join(' ').contains(QString(DataChangedText)));
        QVERIFY(lines.contains("W18: 5100000 ESAL"));
        QVERIFY(lines.contains(WithMark("D: 10.00 plg (25.4 cm)")));
        QVERIFY(print.Across.contains(TableLines(check).last()));
    }

    // The longest pages, a design's check below a notice and an
    // observation, on one sheet of either paper.
    void theLongestRecordsFitOnePage_data() {
        QTest::addColumn<ExampleRun>("run");
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("observation");
        QTest::addColumn<QString>("zr"); // the ZR line, with the list's three decimals
        const struct {
            const char* Name;
            const WorkedExample* Example;
            const char *Observation, *Zr;
        } longest[]{{"minimum slab", &MinimumRigid, MinimumWarning, ""},
                    {"70,50 plg", &ThickRigid, ThicknessWarning, "ZR: -3.750"}};
        for (const auto& c : longest)
            for (const auto& [paper, size] :
                 {std::pair{"A4", QPageSize::A4}, std::pair{"Letter", QPageSize::Letter}})
                QTest::addRow("%s, %s", c.Name, paper) << ExampleRun{c.Example, false} << int(size)
                                                       << QString(c.Observation) << QString(c.Zr);
    }
    void theLongestRecordsFitOnePage() {
        QFETCH(ExampleRun, run);
        QFETCH(int, paper);
        QFETCH(QString, observation);
        QFETCH(QString, zr);
        ChooseMode(*form, true, false);
        Fill(*form, TypedWithMark(EntriesOf(*run.Example, false), mark));
        Press(*form, "Command1");
        // "5.00 mín." keeps its point whatever the mark.
        const QString design = QString::fromStdString(run.Example->Design);
        QCOMPARE(Result(*form), design.contains("mín") ? design : WithMark(design));
        Type(*form, "Text7", "6000000");
        const Print print = PrintedOn(QPageSize::PageSizeId(paper));
        if (print.Pages == 0)
            QSKIP("pdftotext (poppler-utils) is not installed");
        QCOMPARE(print.Pages, 1);
        QCOMPARE(print.Sheets, 1);
        const QString text = print.Lines.join(' ');
        QVERIFY2(text.contains(QString(DataChangedText)), qPrintable(text));
        QVERIFY2(text.contains(observation), qPrintable(text));
        QVERIFY(zr.isEmpty() || print.Lines.contains(WithMark(zr)));
        // The verdict closes the page, however many lines it takes.
        QVERIFY2(print.Across.join(' ').contains(Check().last()[0] + ": W18 de diseño"),
                 qPrintable(print.Across.join('\n')));
        QVERIFY2(print.Across.last().endsWith(design.contains("mín")
                                                  ? "el espesor redondeado no pasa de 5 plg"
                                                  : ": cumple"),
                 qPrintable(print.Across.join('\n')));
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
            QVERIFY2(!line.startsWith(Text(SoRecordName) + ":"), qPrintable(line));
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
                texts << c.captured(1)
                             .replace("&lt;", "<")
                             .replace("&gt;", ">")
                             .replace("&amp;", "&");
            cells << texts;
        }
        QCOMPARE(cells,
                 QList<QStringList>{Headings} + RowsOf(RecordProjectRows) + Rows() + Check());

        const QStringList lines = data->text().split("\r\n", Qt::SkipEmptyParts);
        const qsizetype at = lines.indexOf(Headings.join('\t'));
        QCOMPARE(at, 2); // the heading and the date above
        QList<QStringList> rows;
        for (qsizetype i = at + 1; i < lines.size(); ++i)
            rows << lines[i].split('\t');
        QCOMPARE(rows, RowsOf(RecordProjectRows) + Rows() + Check());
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
