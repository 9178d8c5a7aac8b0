// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as a screen reader reads it, through Qt's accessibility interfaces
// (what the Linux AT-SPI bridge hands to Orca): the window's role, the name,
// description, role and state of every input and button in both pavement
// modes, the reliability combo's field, a filled field's text, the
// observation line, and the result announced once a calculation (and not on
// a refusal). What tools do through the same interfaces is
// accessibility_driving_test's.

#include "accessibility_fixture.h"
#include "layout/control_table.h"
#include "tests/expected_texts.h"

#include <QLabel>

using namespace viandor;
using namespace viandor::testing;

namespace {

// The names of the controls that label an interface (its "labelled by").
QStringList LabelledBy(QAccessibleInterface* iface) {
    QStringList names;
    for (const auto& [label, relation] : iface->relations(QAccessible::Label))
        names << label->text(QAccessible::Name);
    return names;
}

const QString Frame2 = QString::fromStdString(ReliabilityFrameCaption);
const QString Reliability = QString::fromStdString(ReliabilityName);

} // namespace

class AccessibilityReadingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;

    // The window's notification, which Orca speaks when it is shown.
    QAccessibleInterface* Notification() const {
        QAccessibleInterface* window = Interface(form.get());
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->role() == QAccessible::Notification)
                return window->child(i);
        return nullptr;
    }

    QObject* Focused(const QString& name) const {
        return testing::Focused(*form, qPrintable(name));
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
        QCOMPARE(field->text(QAccessible::Value), Level95);
        QCOMPARE(field->text(QAccessible::Name), Reliability);
        QVERIFY(field->state().focusable);
    }

    // A screen reader reads a field's text run by run, each as far as its
    // attributes stay the same: one run must hold the whole text.
    void aFilledFieldReadsAsItsWholeText() {
        Type(*form, "Text5", "5000000");
        Type(*form, "Combo1", Level95);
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

QTEST_MAIN(AccessibilityReadingTest)
#include "accessibility_reading_test.moc"
