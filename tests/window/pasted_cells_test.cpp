// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cells of a spreadsheet pasted into a field with Ctrl+V, as a user does it:
// the field keeps what separates the cells, so two cells are refused by the
// field's name and the window and its record keep the last good design; one
// cell with its line end reads as typed.

#include "form_fixture.h"
#include "tests/expected_texts.h"
#include "window/look.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace viandor;
using namespace viandor::testing;

class PastedCellsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseLayoutLook(); }

    void pasteIntoInitialServiceability_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("typed"); // what reads the same; "" for a refusal
        QTest::newRow("a row of two cells") << "4.5\t2.5"
                                            << "";
        QTest::newRow("a column of two cells") << "4.5\n2.5\n"
                                               << "";
        QTest::newRow("two cells from Windows") << "4.5\r\n2.5\r\n"
                                                << "";
        QTest::newRow("one cell and its line end") << "4.5\n"
                                                   << "4.5";
        QTest::newRow("one cell with a decimal comma") << "4,5\r\n"
                                                       << "4.5";
    }
    void pasteIntoInitialServiceability() {
        QFETCH(QString, clipboard);
        QFETCH(QString, typed);
        const bool refused = typed.isEmpty();
        auto form = OpenForm1();
        QVERIFY(form);
        TypeExample(*form, FlexibleExample, false);
        if (!refused) {
            Type(*form, "Text3", typed);
            Press(*form, "Command1");
        }
        const QString result = Result(*form);
        QVERIFY(refused || result != Text(FlexibleExample.Design));
        TypeExample(*form, FlexibleExample, false);
        Press(*form, "Command1");
        QCOMPARE(Result(*form), Text(FlexibleExample.Design));

        QGuiApplication::clipboard()->setText(clipboard);
        auto* field = Control<QLineEdit>(*form, "Text3");
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        // The field keeps the separators it shows as blanks.
        QCOMPARE(field->text(), clipboard);

        SeenBox box;
        if (refused)
            DismissBoxWhenShown(form.get(), Dismiss::Ok, &box);
        Press(*form, "Command1");
        if (refused) {
            QCOMPARE(box.Text, Text(SeveralCellsMessage(InitialPSIName)));
            QCOMPARE(box.Title, QString(WarningTitleText));
        }
        QCOMPARE(Result(*form), refused ? Text(FlexibleExample.Design) : result);
        QCOMPARE(Observation(*form), QString());
        // The record is the last good design's, with the value it read.
        const DesignSheet recorded = form->RecordedSheet();
        QCOMPARE(Text(recorded.Texts.PSIi), refused ? QString("4.2") : clipboard);
        QCOMPARE(Text(recorded.Texts.Result), Result(*form));
    }
};

QTEST_MAIN(PastedCellsTest)
#include "pasted_cells_test.moc"
