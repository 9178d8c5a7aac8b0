// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 bound to its sheet: mode clicks change the captions and the rigid
// inputs, typed designs are calculated and shown, refusals come through the
// modal warning box, and "Salir" ends the program.

#include "engine/numbers.h"
#include "engine/reliability.h"
#include "form_fixture.h"
#include "tests/expected_texts.h"
#include "window/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <string>
#include <vector>

using namespace viandor;
using namespace viandor::testing;

namespace {

// Frame4 Label4 Label5 Option2_0 Label7 Label6 Frame6, as a mode shows them.
QStringList Shown(const ModeCaptions& c) {
    return {c.Frame4, c.Label4, c.Label5, c.Option2_0, c.Label7, c.Label6, c.Frame6};
}

} // namespace

class Form1BindingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;
    std::vector<Warning> warnings;

private slots:
    void initTestCase() { UseLayoutLook(); }
    void init() {
        warnings.clear();
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void modeClicksShowTheirCaptions_data() {
        QTest::addColumn<QString>("pavement");
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<QStringList>(
            "captions"); // Frame4 Label4 Label5 Option2_0 Label7 Label6 Frame6
        QTest::addColumn<bool>("rigidInputsOn");
        QTest::newRow("rigid design") << "Option1_1"
                                      << "Option2_0" << Shown(RigidDesignCaptions) << true;
        QTest::newRow("rigid traffic") << "Option1_1"
                                       << "Option2_1" << Shown(RigidTrafficCaptions) << true;
        QTest::newRow("flexible traffic") << "Option1_0"
                                          << "Option2_1" << Shown(FlexibleTrafficCaptions) << false;
        QTest::newRow("flexible design") << "Option1_0"
                                         << "Option2_0" << Shown(FlexibleDesignCaptions) << false;
    }
    void modeClicksShowTheirCaptions() {
        QFETCH(QString, pavement);
        QFETCH(QString, analysis);
        QFETCH(QStringList, captions);
        QFETCH(bool, rigidInputsOn);
        // Leave start-up through the other pavement first, so every row
        // really switches something.
        Choose(*form, pavement == "Option1_0" ? "Option1_1" : "Option1_0");
        Choose(*form, pavement.toStdString());
        Choose(*form, analysis.toStdString());
        QVERIFY(Find<QRadioButton>(*form, pavement.toStdString())->isChecked());
        QVERIFY(Find<QRadioButton>(*form, analysis.toStdString())->isChecked());
        const QStringList shown{Caption(*form, "Frame4"), Caption(*form, "Label4"),
                                Caption(*form, "Label5"), Caption(*form, "Option2_0"),
                                Caption(*form, "Label7"), Caption(*form, "Label6"),
                                Caption(*form, "Frame6")};
        QCOMPARE(shown, captions);
        QCOMPARE(Caption(*form, "Option2_1"), QString("Calcular W18"));
        const QColor back =
            QGuiApplication::palette().color(rigidInputsOn ? QPalette::Base : QPalette::Button);
        for (const char* name : RigidInputNames) {
            auto* box = Find<QLineEdit>(*form, name);
            QCOMPARE(box->isEnabled(), rigidInputsOn);
            QCOMPARE(box->palette().color(QPalette::Base), back);
        }
    }

    void rigidInputsKeepTheirTextWhileGreyed() {
        Choose(*form, "Option1_1");
        Type(*form, "Text1", "5000000");
        Type(*form, "Text10", "1.0");
        Choose(*form, "Option1_0");
        QVERIFY(!Find(*form, "Text1")->isEnabled());
        QCOMPARE(Find<QLineEdit>(*form, "Text1")->text(), QString("5000000"));
        Choose(*form, "Option1_1");
        QCOMPARE(Find<QLineEdit>(*form, "Text1")->text(), QString("5000000"));
        QCOMPARE(Find<QLineEdit>(*form, "Text10")->text(), QString("1.0"));
    }

    // The result goes when its captions change, not when the option already
    // chosen is clicked again.
    void aResultGoesOnlyWithTheModeItWasCalculatedIn_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same pavement") << "Option1_0" << true;
        QTest::newRow("the same analysis") << "Option2_0" << true;
        QTest::newRow("the other pavement") << "Option1_1" << false;
        QTest::newRow("the other analysis") << "Option2_1" << false;
    }
    void aResultGoesOnlyWithTheModeItWasCalculatedIn() {
        QFETCH(QString, option);
        QFETCH(bool, kept);
        RecordWarnings(*form, warnings);
        TypeRun(*form, {&ThinFlexible, false});
        Press(*form, "Command1");
        QCOMPARE(Result(*form), Text(ThinFlexible.Design));
        QVERIFY(!Observation(*form).isEmpty());
        Choose(*form, option.toStdString());
        QCOMPARE(Result(*form), kept ? Text(ThinFlexible.Design) : QString());
        QCOMPARE(Observation(*form).isEmpty(), !kept);
        QCOMPARE(Result(*form).toStdString(), form->Sheet().Texts.Result);
    }

    void anOptionSelectedFromCodeRunsItsClick() {
        Find<QRadioButton>(*form, "Option1_1")->setChecked(true);
        QCOMPARE(Caption(*form, "Label4"), QString(RigidDesignCaptions.Label4));
        QVERIFY(Find(*form, "Text1")->isEnabled());
        Find<QRadioButton>(*form, "Option2_1")->setChecked(true);
        QCOMPARE(Caption(*form, "Frame6"), QString(RigidTrafficCaptions.Frame6));
        QCOMPARE(form->Sheet().RatingTraffic(), true);
    }

    void typedDesignsAreCalculated_data() {
        QTest::addColumn<ExampleRun>("run");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("observation");
        QTest::newRow("flexible design")
            << ExampleRun{&FlexibleExample, false} << Text(FlexibleExample.Design) << "";
        QTest::newRow("flexible traffic")
            << ExampleRun{&FlexibleExample, true} << Text(FlexibleExample.Traffic) << "";
        QTest::newRow("flexible design below the nomograph")
            << ExampleRun{&ThinFlexible, false} << Text(ThinFlexible.Design) << SNWarning;
        QTest::newRow("rigid design")
            << ExampleRun{&RigidExample, false} << Text(RigidExample.Design) << "";
        QTest::newRow("rigid traffic")
            << ExampleRun{&RigidExample, true} << Text(RigidExample.Traffic) << "";
        QTest::newRow("rigid design beyond 14 inches")
            << ExampleRun{&ThickRigid, false} << Text(ThickRigid.Design) << ThicknessWarning;
        QTest::newRow("rigid design at the minimum")
            << ExampleRun{&MinimumRigid, false} << Text(MinimumRigid.Design) << MinimumWarning;
    }
    void typedDesignsAreCalculated() {
        QFETCH(ExampleRun, run);
        QFETCH(QString, result);
        QFETCH(QString, observation);
        RecordWarnings(*form, warnings);
        TypeRun(*form, run);
        Press(*form, "Command1");
        QVERIFY2(warnings.empty(), warnings.empty() ? "" : warnings.front().Text.c_str());
        QCOMPARE(Result(*form), result);
        QCOMPARE(Observation(*form), observation);

        // A long observation wraps inside its label instead of being cut.
        auto* label = Find<QLabel>(*form, "Label12");
        QVERIFY(label->wordWrap());
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(label->contentsRect(), Qt::TextWordWrap, observation);
        QVERIFY(needed.height() <= label->contentsRect().height());
    }

    void theReliabilityIsChosenFromTheList() {
        RecordWarnings(*form, warnings);
        auto* combo = Find<QComboBox>(*form, "Combo1");
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        // From no entry, twelve steps down reach the twelfth row, 95 %.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString("95 %  Zr=-1.645"));
        Choose(*form, "Option2_1");
        QCOMPARE(combo->currentText(), QString("95 %  Zr=-1.645"));
        // Every other text of the example's traffic run.
        Entries fields = EntriesOf(FlexibleExample, true);
        fields.erase(fields.begin());
        Fill(*form, fields);
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(Result(*form), Text(FlexibleExample.Traffic));
    }

    // The reliability is looked up by the exact text in the combo: a typed
    // beginning of a label is not completed to it, nor a trailing blank dropped.
    void aTypedReliabilityIsTakenAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("95") << "95" << false;
        QTest::newRow("95 %") << "95 %" << false;
        QTest::newRow("a label and a blank") << "90 %  Zr=-1.282 " << false;
        QTest::newRow("a whole label") << "90 %  Zr=-1.282" << true;
    }
    void aTypedReliabilityIsTakenAsTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        RecordWarnings(*form, warnings);
        TypeExample(*form, FlexibleExample, true);
        auto* combo = Find<QComboBox>(*form, "Combo1");
        Type(combo, typed);
        // Leaving the combo for the button must not complete the text either.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
        QCOMPARE(combo->currentText(), typed);
        Press(*form, "Command1");
        QCOMPARE(QString::fromStdString(form->Sheet().Texts.Reliability), typed);
        if (accepted) {
            QVERIFY(warnings.empty());
            QCOMPARE(Result(*form), QString("6.94E+06"));
        } else {
            QCOMPARE(warnings.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(warnings[0].Text), QString(ReliabilityMessage));
            QCOMPARE(Result(*form), QString());
        }
    }

    void aReliabilityClickedInTheOpenListIsTaken() {
        RecordWarnings(*form, warnings);
        TypeExample(*form, FlexibleExample, true);
        auto* combo = Find<QComboBox>(*form, "Combo1");
        Type(combo, "95");
        // The arrow at the right end of the box opens the list.
        QTest::mouseClick(combo, Qt::LeftButton, {},
                          QPoint(combo->width() - 5, combo->height() / 2));
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        // A release this soon after opening would count as the opening click's.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex row = view->model()->index(11, 0); // 95 %
        view->scrollTo(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(combo->currentText(), QString("95 %  Zr=-1.645"));
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(Result(*form), Text(FlexibleExample.Traffic));
    }

    void calculatingAtOnceAsksOnlyForTheReliability() {
        RecordWarnings(*form, warnings);
        Press(*form, "Command1");
        QCOMPARE(warnings.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(warnings[0].Text), QString(ReliabilityMessage));
        QCOMPARE(QString::fromStdString(warnings[0].Title), QString(WarningTitleText));
    }

    // Neither button is a default or cancel button: Enter and Escape in a
    // field neither calculate (which would ask for the reliability) nor close;
    // Enter in the reliability field adds nothing to the list.
    void enterAndEscapeInAFieldPressNoButton() {
        RecordWarnings(*form, warnings);
        for (const char* field : {"Text2", "Text7", "Combo1"}) {
            Type(*form, field, "1");
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_Return);
            QTest::keyClick(focused, Qt::Key_Enter);
            QTest::keyClick(focused, Qt::Key_Escape);
        }
        QVERIFY(warnings.empty());
        QVERIFY(form->isVisible());
        QCOMPARE(Control<QComboBox>(*form, "Combo1")->count(),
                 static_cast<int>(ReliabilityTable.size()));
    }

    void aRefusalShowsTheModalBoxAndKeepsTheLastResult() {
        // The program's own box this time: modal, warning icon, one OK button.
        TypeExample(*form, FlexibleExample, true);
        Press(*form, "Command1");
        QCOMPARE(Result(*form), Text(FlexibleExample.Traffic));
        Type(*form, "Text2", "0.7");

        SeenBox box;
        DismissBoxWhenShown(form.get(), Dismiss::Ok, &box);
        Press(*form, "Command1");
        QCOMPARE(box.Text, QString(SoMessage));
        QCOMPARE(box.Title, QString(WarningTitleText));
        QCOMPARE(box.Icon, QMessageBox::Warning);
        QCOMPARE(box.Buttons, qsizetype(1));
        QVERIFY(box.ModalOver);
        QCOMPARE(Result(*form), Text(FlexibleExample.Traffic));
        QCOMPARE(Observation(*form), QString());
    }

    // "Salir", or the window closed otherwise, ends the program: the event
    // loop of the test program itself ends, with status 0.
    void closingTheWindowEndsTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Salir") << "Salir";
        QTest::newRow("QWidget::close") << "close";
        // What the close box does: the window system asks the window to close.
        QTest::newRow("close event from the window system") << "close event";
    }
    void closingTheWindowEndsTheProgram() {
        QFETCH(QString, how);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, this, [this, how] {
            if (how == "Salir") {
                Press(*form, "Command2");
            } else if (how == "close") {
                form->close();
            } else {
                QCloseEvent event;
                QCoreApplication::sendEvent(form->windowHandle(), &event);
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form->isVisible());
        QCOMPARE(lastWindowClosed.count(), 1);
    }
};

QTEST_MAIN(Form1BindingTest)
#include "form1_binding_test.moc"
