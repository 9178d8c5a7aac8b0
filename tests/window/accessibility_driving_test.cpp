// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 driven through Qt's accessibility interfaces, as voice control,
// switch access and automation tools drive it: write a field, choose a list
// entry, press a button. How a screen reader reads the window is
// accessibility_reading_test's.

#include "accessibility_fixture.h"

#include <QAbstractItemView>

using namespace viandor;
using namespace viandor::testing;

namespace {

// An edit made through a field's editable text interface.
enum class Edit { Replace, Insert, Delete };

// The accessible entry of the reliability list with that text.
QAccessibleInterface* ListEntry(QComboBox* combo, const QString& text) {
    QAccessibleInterface* comboInterface = Interface(combo);
    for (int i = 0; i < comboInterface->childCount(); ++i) {
        QAccessibleInterface* list = comboInterface->child(i);
        if (list->role() != QAccessible::List)
            continue;
        for (int j = 0; j < list->childCount(); ++j)
            if (list->child(j)->text(QAccessible::Name) == text)
                return list->child(j);
    }
    return nullptr;
}

// Runs an entry's own action, as an assistive tool does.
bool ChooseEntry(QComboBox* combo, const QString& text) {
    QAccessibleInterface* entry = ListEntry(combo, text);
    if (entry == nullptr || entry->actionInterface() == nullptr)
        return false;
    entry->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class AccessibilityDrivingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;

    QObject* Focused(const QString& name) const {
        return testing::Focused(*form, qPrintable(name));
    }

private slots:
    void init() {
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    // A field written through its editable text shows the text as if typed,
    // and only a field the user could type into at that moment takes it.
    void aFieldIsWrittenThroughItsEditableText_data() {
        QTest::addColumn<QString>("pavement");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        struct Row {
            const char* name;
            const char *pavement, *control;
            QString typed; // before the edit
            Edit edit;
            int start, end;
            QString text, shown;
        };
        const QList<Row> rows{
            {"set", "Option1_0", "Text5", "", Edit::Replace, 0, 0, "5000", "5000"},
            {"set over a text", "Option1_0", "Text7", "12", Edit::Replace, 0, 2, "5000000",
             "5000000"},
            {"replace to the end (-1)", "Option1_0", "Text3", "4.5", Edit::Replace, 1, -1, ".2",
             "4.2"},
            {"insert", "Option1_0", "Text2", "0.5", Edit::Insert, 3, 3, "5", "0.55"},
            {"insert beyond the end", "Option1_0", "Text4", "2", Edit::Insert, 99, 99, ".3", "2.3"},
            {"delete", "Option1_0", "Text7", "5000000", Edit::Delete, 1, 3, "", "50000"},
            {"the reliability's field", "Option1_0", "Combo1", "", Edit::Replace, 0, -1, Level95,
             Level95},
            {"a rigid input, rigid", "Option1_1", "Text8", "", Edit::Replace, 0, 0, "650", "650"},
            {"a rigid input, flexible: disabled, refused", "Option1_0", "Text8", "", Edit::Replace,
             0, 0, "650", ""},
        };
        for (const Row& row : rows)
            QTest::newRow(row.name) << row.pavement << row.control << row.typed << row.edit
                                    << row.start << row.end << row.text << row.shown;
    }
    void aFieldIsWrittenThroughItsEditableText() {
        QFETCH(QString, pavement);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(Edit, edit);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Choose(*form, pavement.toStdString());
        if (!typed.isEmpty())
            Type(*form, control.toStdString(), typed);

        auto* box = qobject_cast<QLineEdit*>(Focused(control));
        QAccessibleEditableTextInterface* editable = Interface(box)->editableTextInterface();
        QVERIFY(editable);
        switch (edit) {
        case Edit::Replace: editable->replaceText(start, end, text); break;
        case Edit::Insert: editable->insertText(start, text); break;
        case Edit::Delete: editable->deleteText(start, end); break;
        }
        QCOMPARE(box->text(), shown);
        QCOMPARE(Interface(box)->text(QAccessible::Value), shown);
    }

    // As one edit the user can undo; the result box is never editable.
    void anEditIsUndoneAsTypingIsAndTheResultIsNotEditable() {
        Type(*form, "Text5", "5000");
        auto* box = Find<QLineEdit>(*form, "Text5");
        Interface(box)->editableTextInterface()->replaceText(0, -1, "40000");
        QCOMPARE(box->text(), QString("40000"));
        box->undo();
        QCOMPARE(box->text(), QString("5000"));

        QAccessibleInterface* result = Interface(Find(*form, "Text6"));
        QVERIFY(result->textInterface());
        QVERIFY(!result->editableTextInterface());
    }

    // An entry's action makes it the combo's text, as a click on it does,
    // whatever the list and the field went through before; the list's own
    // keys still wait for Enter, and opening it changes no text.
    void aListEntryIsChosenByItsAction_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        const QString level50 = "50 %  Zr=-0.000", level60 = "60 %  Zr=-0.253",
                      level96 = "96 %  Zr=-1.751";
        QTest::newRow("chosen") << QStringList{"entry " + Level95} << Level95;
        QTest::newRow("another after it")
            << QStringList{"entry " + Level95, "entry " + level50} << level50;
        QTest::newRow("the same again, over a typed text")
            << QStringList{"entry " + Level95, "type 9", "entry " + Level95} << Level95;
        QTest::newRow("after the keys chose in the closed list")
            << QStringList{"down", "down", "entry " + Level95} << Level95;
        QTest::newRow("the entry the keys chose in the closed list")
            << QStringList{"down", "entry " + level60, "down", "entry " + level50} << level50;
        QTest::newRow("chosen with the keys in the open list")
            << QStringList{"entry " + Level95, "open", "list down", "list enter"} << level96;
        QTest::newRow("the keys in the open list wait for Enter")
            << QStringList{"entry " + Level95, "open", "list down"} << Level95;
        QTest::newRow("the entry the keys went to before Escape")
            << QStringList{"entry " + Level95, "open", "list down", "list escape",
                           "entry " + level96}
            << level96;
        QTest::newRow("the entry the open list's keys chose, after another")
            << QStringList{"entry " + Level95, "open",
                           "list down",        "list enter",
                           "entry " + level50, "entry " + level96}
            << level96;
        QTest::newRow("while the list is open")
            << QStringList{"open", "list down", "entry " + Level95} << Level95;
        QTest::newRow("opening the list keeps a typed text")
            << QStringList{"entry " + Level95, "type 9", "open", "list escape"} << "9";
    }
    void aListEntryIsChosenByItsAction() {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        auto* combo = Find<QComboBox>(*form, "Combo1");
        for (const QString& step : steps) {
            const QString argument = step.section(' ', 1);
            if (step.startsWith("entry "))
                QVERIFY2(ChooseEntry(combo, argument), qPrintable(step));
            else if (step.startsWith("type "))
                Type(combo, argument);
            else if (step == "down")
                QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
            else if (step == "open")
                combo->showPopup();
            else if (step.startsWith("list "))
                QTest::keyClick(combo->view(), argument == "down"    ? Qt::Key_Down
                                               : argument == "enter" ? Qt::Key_Return
                                                                     : Qt::Key_Escape);
            // Between two gestures the window handles what they posted.
            QCoreApplication::processEvents();
        }
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(Interface(combo->lineEdit())->text(QAccessible::Value), shown);
        combo->hidePopup();
    }

    // The flexible example written, chosen and pressed through the
    // interfaces alone: the window calculates it as if typed and clicked.
    void aDesignMadeThroughAccessibilityIsCalculated() {
        for (const Entry& entry : EntriesOf(FlexibleExample, false))
            if (entry.Control != std::string_view("Combo1"))
                Interface(Find(*form, entry.Control))
                    ->editableTextInterface()
                    ->replaceText(0, -1, entry.Text);
        QVERIFY(ChooseEntry(Find<QComboBox>(*form, "Combo1"), Level95));
        Interface(Find(*form, "Command1"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Result(*form), Text(FlexibleExample.Design));
        QCOMPARE(form->Sheet().Texts.Reliability, FlexibleExample.Common.Reliability);
        QCOMPARE(form->Sheet().Texts.AnalysisInput, FlexibleExample.W18);
    }
};

QTEST_MAIN(AccessibilityDrivingTest)
#include "accessibility_driving_test.moc"
