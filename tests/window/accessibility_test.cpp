// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as a screen reader reads it, through Qt's accessibility interfaces
// (what the Linux AT-SPI bridge hands to Orca): the window's role, the name,
// description, role and state of every input and button in both pavement
// modes, the reliability combo's field, a filled field's text, the
// observation line, and the result announced once a calculation. What
// voice control, switch access and automation tools do through the same
// interfaces: write a field, choose a list entry, press a button.

#include "form_fixture.h"
#include "layout/control_table.h"
#include "tests/expected_texts.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace viandor;
using namespace viandor::testing;

namespace {

QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The names of the controls that label an interface (its "labelled by").
QStringList LabelledBy(QAccessibleInterface* iface) {
    QStringList names;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

const QString Frame2 = QString::fromStdString(ReliabilityFrameCaption);
const QString Reliability = QString::fromStdString(ReliabilityName);
const QString Level95 = "95 %  Zr=-1.645";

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

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;

    // The window's notification, which Orca speaks when it is shown.
    QAccessibleInterface* Notification() const {
        QAccessibleInterface* window = Interface(form.get());
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::Notification)
                return window->child(i);
        return nullptr;
    }

    // The control a screen reader meets when the focus reaches `name`: the
    // combo's text field for the combo.
    QObject* Focused(const QString& name) const {
        QWidget* widget = Find(*form, qPrintable(name));
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->lineEdit();
        return widget;
    }

private slots:
    void init() {
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void theWindowIsAnnouncedAsAWindowByItsCaption() {
        QAccessibleInterface* window = Interface(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QString("Viandor"));
    }

    void everyControlIsNamedDescribedAndStated_data() {
        QTest::addColumn<QString>("pavement");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("enabled");

        using R = QAccessible::Role;
        struct Row {
            const char* control;
            R role;
            QString name, description;
            bool enabled;
        };
        // The names and descriptions are the shared ones; the role follows
        // the kind of control (the combo's is its text field's), and the
        // result box is never enabled.
        const auto rowsOf = [](const auto& spoken, bool enabled) {
            QList<Row> rows;
            for (const SpokenControl& s : spoken) {
                const std::string_view control = s.Control;
                const R role = control.starts_with("Option")    ? R::RadioButton
                               : control.starts_with("Command") ? R::Button
                                                                : R::EditableText;
                rows.append({s.Control, role, QString::fromStdString(s.Name),
                             QString::fromStdString(s.Description), enabled && control != "Text6"});
            }
            return rows;
        };
        // What both modes share; the rows after it differ by mode.
        const QList<Row> common = rowsOf(SpokenInBothModes, true);
        const QList<Row> flexible = rowsOf(SpokenFlexible, true) + rowsOf(SpokenRigidInputs, false);
        const QList<Row> rigid = rowsOf(SpokenRigid, true) + rowsOf(SpokenRigidInputs, true);

        for (const auto& [pavement, rows] :
             {std::pair{"Option1_0", flexible}, {"Option1_1", rigid}})
            for (const Row& row : common + rows)
                QTest::addRow("%s %s", pavement, row.control)
                    << pavement << row.control << row.role << row.name << row.description
                    << row.enabled;
    }
    void everyControlIsNamedDescribedAndStated() {
        QFETCH(QString, pavement);
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, enabled);
        Choose(*form, pavement.toStdString());

        QAccessibleInterface* iface = Interface(Focused(control));
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Description), description);
        QCOMPARE(iface->state().disabled, !enabled);
        // Only the result box can never take the focus.
        QCOMPARE(iface->state().focusable, control != "Text6");
    }

    void theReliabilityComboIsNamedForTheReliability() {
        auto* combo = Find<QComboBox>(*form, "Combo1");
        // Other platforms read the combo's own name; on Linux Qt announces a
        // combo by its text, and Orca by the label that names it.
        QCOMPARE(combo->accessibleName(), Reliability);
        QCOMPARE(LabelledBy(Interface(combo)), (QStringList{Reliability, Frame2}));
        // Choosing a level changes what the field holds, not what it is called.
        combo->setCurrentIndex(11);
        QAccessibleInterface* field = Interface(combo->lineEdit());
        QCOMPARE(field->text(QAccessible::Value), QString("95 %  Zr=-1.645"));
        QCOMPARE(field->text(QAccessible::Name), Reliability);
        QVERIFY(field->state().focusable);
    }

    // A screen reader reads a field's text run by run, each as far as its
    // attributes stay the same: one run must hold the whole text.
    void aFilledFieldReadsAsItsWholeText() {
        Type(*form, "Text5", "5000000");
        Type(*form, "Combo1", "95 %  Zr=-1.645");
        for (QObject* box : {Focused("Text5"), Focused("Combo1")}) {
            QAccessibleTextInterface* text = Interface(box)->textInterface();
            QVERIFY(text);
            const QString value = Interface(box)->text(QAccessible::Value);
            QCOMPARE(text->characterCount(), value.size());
            for (int offset = 0; offset < value.size(); ++offset) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(text->text(start, end), value);
                QVERIFY(text->characterRect(offset).width() > 0);
            }
        }
    }

    void everyLabelReadsAsItsOwnCaption() {
        for (const ControlRow& row : ControlTable) {
            if (row.Kind != ControlKind::Label)
                continue;
            auto* label = Find<QLabel>(*form, row.Name.data());
            QAccessibleInterface* iface = Interface(label);
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QCOMPARE(iface->text(QAccessible::Name), label->text());
        }
    }

    void theObservationLineReadsAsItsTextNeverAsItsFrame() {
        auto* line = Find<QLabel>(*form, "Label12");
        QAccessibleInterface* iface = Interface(line);
        QCOMPARE(iface->text(QAccessible::Name), QString());
        QCOMPARE(LabelledBy(iface), QStringList{"Observaciones"});

        // A structural number below the nomograph's range: result and warning.
        TypeExample(*form, ThinFlexible, false);
        Press(*form, "Command1");
        QCOMPARE(iface->text(QAccessible::Name), QString(SNWarning));
        // The result is there to be read, in a box that stays out of reach of
        // the focus.
        QAccessibleInterface* result = Interface(Find(*form, "Text6"));
        QCOMPARE(result->text(QAccessible::Value), Text(ThinFlexible.Design));
        QVERIFY(result->state().disabled);
        QVERIFY(!result->state().focusable);
    }

    // Orca says nothing of the result box, which never has the focus, but
    // does speak a notification when it is shown, wherever the focus is (the
    // Orca test hears it said once a press). The notification is named by
    // the result line.
    void eachResultIsAnnouncedWithItsCaption_data() {
        QTest::addColumn<ExampleRun>("run");
        QTest::addColumn<QString>("line");
        // The result's caption, the result and any observation.
        const auto said = [](const char* caption, const std::string& result) {
            return QString(caption) + " " + Text(result);
        };
        QTest::newRow("flexible design")
            << ExampleRun{&FlexibleExample, false}
            << said(FlexibleDesignCaptions.Label6, FlexibleExample.Design);
        QTest::newRow("flexible traffic")
            << ExampleRun{&FlexibleExample, true}
            << said(FlexibleTrafficCaptions.Label6, FlexibleExample.Traffic);
        QTest::newRow("rigid design") << ExampleRun{&RigidExample, false}
                                      << said(RigidDesignCaptions.Label6, RigidExample.Design);
        QTest::newRow("with an observation")
            << ExampleRun{&ThinFlexible, false}
            << said(FlexibleDesignCaptions.Label6, ThinFlexible.Design) + ". " + SNWarning;
        // "5.00 mín." ends its own sentence.
        QTest::newRow("the thinnest slab")
            << ExampleRun{&MinimumRigid, false}
            << said(RigidDesignCaptions.Label6, MinimumRigid.Design) + " " + MinimumWarning;
    }
    void eachResultIsAnnouncedWithItsCaption() {
        QFETCH(ExampleRun, run);
        QFETCH(QString, line);
        QAccessibleInterface* notification = Notification();
        QVERIFY(notification);
        // Never drawn and never focused: the window looks as it did.
        QVERIFY(notification->state().invisible);
        QVERIFY(!notification->state().focusable);
        QCOMPARE(notification->text(QAccessible::Name), QString());

        TypeRun(*form, run);
        Press(*form, "Command1");
        QCOMPARE(Result(*form), Text(run.Traffic ? run.Example->Traffic : run.Example->Design));
        QCOMPARE(notification->text(QAccessible::Name), line);
    }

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
        QCOMPARE(form->Sheet().Combo1, FlexibleExample.Common.Reliability);
        QCOMPARE(form->Sheet().Text7, FlexibleExample.W18);
    }

    // A refusal is said by its box; the last result's line stays as it was.
    void aRefusalChangesNoAnnouncement() {
        std::vector<Warning> warnings;
        RecordWarnings(*form, warnings);
        TypeRun(*form, {&FlexibleExample, false});
        Type(*form, "Text2", "0.9");
        Press(*form, "Command1");
        QCOMPARE(warnings.size(), std::size_t{1});
        QCOMPARE(Notification()->text(QAccessible::Name), QString());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
