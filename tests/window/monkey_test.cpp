// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A monkey on the real Form1: thousands of random clicks, key presses and
// typed texts on every control, the reliability list opened and chosen from,
// warning boxes recorded or really shown and dismissed. After every step the
// widgets must show exactly what the sheet holds; after every "Calcular" the
// sheet must hold what the widgets showed, and the result must be what the
// engine gives for those texts. A fixed seed makes every run the same;
// VIANDOR_MONKEY_SEED and VIANDOR_MONKEY_STEPS change it for longer runs.

#include "engine/calculate.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "form_fixture.h"
#include "layout/binding.h"
#include "layout/control_table.h"
#include "monkey_inputs.h"
#include "window/look.h"
#include "window/warning_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace viandor;
using namespace viandor::testing;

namespace {

// Counts what the monkey did. They are reported at the end and, after a run of full length,
// checked to show that every mode gave a result and that refusals, real boxes and list choices all
// happened.
struct Tally {
    int Steps = 0, Calculations = 0, Refusals = 0, RealBoxes = 0, ListChoices = 0;
    // Indexed as (flexible ? 0 : 2) + (traffic ? 1 : 0), the same order the summary prints. For
    // example, a rigid traffic run lands in 2 + 1 = 3.
    std::array<int, 4> Results{}; // successful runs per mode: flexible/rigid x design/traffic
};

} // namespace

// Holds one form for the whole run, so every step acts on what earlier steps left. Every random
// choice draws from one seeded generator.
class MonkeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;
    // Seeded once per run, so a seed replays the same steps only while the draws stay in the same
    // order. Adding or removing a draw anywhere changes every later step.
    std::mt19937 random;
    std::vector<Warning> warnings;
    // Read by the warning callback. It is true only while a single press of Command1 is under way
    // in Calculate.
    bool realBox = false;
    Tally tally;

    // Uniform over 0 to size - 1, so size must be positive. For example, Pick(4) gives 0, 1, 2 or
    // 3.
    int Pick(int size) { return std::uniform_int_distribution<int>(0, size - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
    template <typename T>
    const T& PickFrom(const std::vector<T>& pool) {
        // The pool must not be empty.
        return pool[Pick(static_cast<int>(pool.size()))];
    }

    // Half the time it returns one of OddTexts. Otherwise it builds 0 to 15 characters from
    // RandomCharacters, so the text can be empty.
    QString RandomText() {
        if (Chance(0.5))
            return PickFrom(OddTexts);
        QString text;
        for (int n = Pick(16); n > 0; --n)
            text += RandomCharacters[Pick(static_cast<int>(RandomCharacters.size()))];
        return text;
    }

    // Each warning is recorded before the real box is shown. The recorded list is therefore the
    // same whether the box appears or not.
    void RecordOrShowWarnings() {
        form->SetWarningBox([this](std::string_view text, std::string_view title) {
            warnings.push_back({std::string(text), std::string(title)});
            if (realBox)
                ShowWarningBox(form.get(), text, title);
        });
    }

    // The texts and selections as the widgets show them, on a copy of the sheet.
    DesignSheet AsShown() {
        // Starts from a copy of the current sheet, so whatever the widgets do not show is kept.
        // The texts and both option groups are then overwritten with what the widgets show, and
        // the form's own sheet is left untouched.
        DesignSheet shown = form->Sheet();
        for (const Field& field : Fields)
            shown.Texts.*field.Member = Find<QLineEdit>(*form, field.Name)->text().toStdString();
        shown.Texts.Reliability = Find<QComboBox>(*form, "Combo1")->currentText().toStdString();
        TakePavement(shown, {Option(1, 0)->isChecked(), Option(1, 1)->isChecked()});
        TakeAnalysis(shown, {Option(2, 0)->isChecked(), Option(2, 1)->isChecked()});
        return shown;
    }

    // Builds the control name from the group and index. For example, Option(2, 1) finds
    // "Option2_1", the traffic analysis button.
    QRadioButton* Option(int group, int index) {
        return Find<QRadioButton>(*form,
                                  QString("Option%1_%2").arg(group).arg(index).toStdString());
    }

    // Presses "Calcular" and checks the outcome against the engine run on
    // the texts the window showed at that moment.
    void Calculate() {
        // Computed before the press, by the engine on a copy of the texts the widgets show. This
        // gives the outcome the window itself must reach.
        DesignSheet expected = AsShown();
        std::vector<Warning> expectedWarnings;
        viandor::Calculate(expected, [&](std::string_view text, std::string_view title) {
            expectedWarnings.push_back({std::string(text), std::string(title)});
        });

        // About one calculation in twenty shows the real box. The closer is armed before the press
        // so that its poll is already running when the box comes up. Pick(4) follows the order of
        // Dismiss: Ok, Return, Escape, CloseBox.
        realBox = Chance(0.05);
        // Closed the way a user would: OK, Enter, Escape or the title bar's close box.
        if (realBox)
            DismissBoxWhenShown(form.get(), static_cast<Dismiss>(Pick(4)));
        // Cleared so that only the warnings from this press are compared.
        warnings.clear();
        Press(*form, "Command1");
        // Counts only presses where a warning really went through the shown box.
        if (realBox && !warnings.empty())
            ++tally.RealBoxes;
        // Reset so that warnings from later steps are only recorded.
        realBox = false;
        // Whichever way the box was closed, no modal widget may be left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        // The comparisons below need the same warnings in the same order with the same titles, at
        // most one per press, and results and texts equal to the engine's run on the shown texts.
        const DesignSheet& sheet = form->Sheet();
        QVERIFY(warnings == expectedWarnings);
        QVERIFY(warnings.size() <= 1);
        QCOMPARE(sheet.Texts.Result, expected.Texts.Result);
        QCOMPARE(sheet.Texts.Observation, expected.Texts.Observation);
        // The sheet now holds what the widgets showed.
        for (const Field& field : Fields)
            QCOMPARE(sheet.Texts.*field.Member, expected.Texts.*field.Member);
        QCOMPARE(sheet.Texts.Reliability, expected.Texts.Reliability);

        ++tally.Calculations;
        // A refusal counts in any mode, and its title must be WarningTitle. A success counts only
        // when the sheet has a pavement chosen.
        if (!warnings.empty()) {
            ++tally.Refusals;
            QCOMPARE(warnings.front().Title, std::string(WarningTitle));
        } else if (sheet.Flexible() || sheet.Rigid()) {
            ++tally.Results[(sheet.Flexible() ? 0 : 2) + (sheet.RatingTraffic() ? 1 : 0)];
        }
    }

    // Draws any control from the layout table with equal weight. Command2 is skipped, and Command1
    // goes through Calculate so that every press is checked. Any other control is clicked at a
    // random point inside it, and std::max keeps Pick's range non-empty for a widget of zero size.
    void ClickSomewhere() {
        const ControlRow& row = ControlTable[Pick(static_cast<int>(ControlTable.size()))];
        if (row.Name == "Command2") // "Salir" would end the run
            return;
        if (row.Name == "Command1")
            return Calculate();
        QWidget* widget = Find(*form, row.Name);
        const QPoint at(Pick(std::max(1, widget->width())), Pick(std::max(1, widget->height())));
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    }

    // A user filling in a whole design that passes every check of the mode
    // shown; ranges of Text5 and Text7 depend on it.
    void TypeAPassingDesign() {
        // The mode is read from the option buttons as shown, which CheckWidgetsShowTheSheet has
        // just matched against the sheet.
        const bool rigid = Option(1, 1)->isChecked();
        const bool traffic = Option(2, 1)->isChecked();
        const auto& row = ReliabilityTable[Pick(static_cast<int>(ReliabilityTable.size()))];
        Type(*form, "Combo1", Text(row.Label));
        // Text7's pool depends on both choices. For example, a rigid traffic run types 5, 10 or
        // 14, and a flexible design run types 50000, 5000000 or 50000000.
        const std::vector<QString> analysis =
            traffic ? (rigid ? std::vector<QString>{"5", "10", "14"}
                             : std::vector<QString>{"1", "5", "9"})
                    : (rigid ? std::vector<QString>{"50000", "5100000", "1000000000"}
                             : std::vector<QString>{"50000", "5000000", "50000000"});
        const std::pair<const char*, std::vector<QString>> values[] = {
            {"Text2", {"0.2", "0.35", "0.6"}},
            {"Text3", {"4.2", "4.5"}},
            {"Text4", {"2.5", "4.0"}},
            {"Text5", rigid ? std::vector<QString>{"10", "72", "800"}
                            : std::vector<QString>{"1000", "5000", "40000"}},
            {"Text1", {"3000000", "5000000", "7000000"}},
            {"Text8", {"500", "650", "1200"}},
            {"Text9", {"2.2", "3.2", "4.5"}},
            {"Text10", {"0.6", "1.0", "1.3"}},
            {"Text7", analysis},
        };
        // Only enabled boxes are typed into, so the rigid-only boxes that are greyed in flexible
        // mode keep their texts.
        for (const auto& [name, pool] : values) {
            auto* box = Find<QLineEdit>(*form, name);
            if (box->isEnabled())
                Type(box, PickFrom(pool));
        }
    }

    void TypeIntoAField() {
        // One slot more than Fields. The extra index, equal to the number of Fields, stands for
        // the reliability combo, which gets a label from ReliabilityTable 70% of the time.
        const int field = Pick(static_cast<int>(std::size(Fields)) + 1);
        if (field == static_cast<int>(std::size(Fields))) {
            const auto& row = ReliabilityTable[Pick(static_cast<int>(ReliabilityTable.size()))];
            Type(*form, "Combo1", Chance(0.7) ? Text(row.Label) : RandomText());
            return;
        }
        // Gets one of the field's own values 75% of the time, and a random text otherwise.
        Type(*form, Fields[field].Name,
             Chance(0.75) ? PickFrom(Fields[field].Values) : RandomText());
    }

    void PressAKey() {
        // The key goes to the widget with focus, or to the form when no widget has focus. Control
        // is held 10% of the time and Shift 9% (10% of the remaining 90%); the other 81% have no
        // modifier.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        const Qt::Key key = Keys[Pick(static_cast<int>(std::size(Keys)))];
        const Qt::KeyboardModifiers modifiers = Chance(0.1)   ? Qt::ControlModifier
                                                : Chance(0.1) ? Qt::ShiftModifier
                                                              : Qt::NoModifier;
        QTest::keyClick(target, key, modifiers);
    }

    // The click lands 5 pixels from the right edge at half height. When it opens the list, the
    // next step sees the popup and works on it.
    void OpenTheReliabilityList() {
        auto* combo = Find<QComboBox>(*form, "Combo1");
        // The arrow at the right end of the box.
        QTest::mouseClick(combo, Qt::LeftButton, {},
                          QPoint(combo->width() - 5, combo->height() / 2));
    }

    // While the list is open, the monkey works on it.
    void WorkTheOpenList() {
        // Chooses one of three actions with equal weight: click a random row, move with an arrow
        // key, or close the list with Escape or Return. A click counts as a list choice whether or
        // not it changes the text.
        QAbstractItemView* view = Find<QComboBox>(*form, "Combo1")->view();
        switch (Pick(3)) {
        case 0: {
            // The row is scrolled into view first, so its visual rectangle lies inside the
            // viewport when it is clicked.
            const QModelIndex index = view->model()->index(Pick(view->model()->rowCount()), 0);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(index).center());
            ++tally.ListChoices;
            break;
        }
        case 1: QTest::keyClick(view, Chance(0.5) ? Qt::Key_Down : Qt::Key_Up); break;
        default: QTest::keyClick(view, Chance(0.5) ? Qt::Key_Escape : Qt::Key_Return); break;
        }
    }

    // Everything the window draws from the sheet equals the sheet.
    void CheckWidgetsShowTheSheet() {
        // ViewOf derives captions, field states and the reliability list from the sheet. Every
        // comparison below is against it.
        const DesignSheet& sheet = form->Sheet();
        const ViewState view = ViewOf(sheet);
        QVERIFY(form->isVisible());
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Option(1, i)->isChecked(), PavementSelection(sheet)[i]);
            QCOMPARE(Option(2, i)->isChecked(), AnalysisSelection(sheet)[i]);
        }
        const std::pair<const char*, const std::string&> captions[] = {
            {"Frame4", view.Frame4},        {"Label4", view.Label4},        {"Label5", view.Label5},
            {"Label6", view.Label6},        {"Label7", view.Label7},        {"Frame6", view.Frame6},
            {"Option2_0", view.Option2[0]}, {"Option2_1", view.Option2[1]},
        };
        for (const auto& [name, caption] : captions)
            QCOMPARE(Caption(*form, name), Text(caption));
        for (const TextBinding& text : TextBindings) {
            // A binding with no rigid state gives null and is not checked.
            const FieldState* rigid = RigidStateOf(view, text);
            if (rigid == nullptr)
                continue;
            const FieldState& state = *rigid;
            auto* box = Find<QLineEdit>(*form, text.Name);
            QCOMPARE(box->isEnabled(), state.Enabled);
            // A tab stop is expected exactly when the box takes strong focus.
            QCOMPARE(box->focusPolicy() == Qt::StrongFocus, state.TabStop);
            // A ButtonFace back colour must paint the box's base with the application's button
            // colour; any other back colour must paint it with the base colour.
            const QPalette::ColorRole role =
                state.BackColor == SystemColor::ButtonFace ? QPalette::Button : QPalette::Base;
            QCOMPARE(box->palette().color(QPalette::Base), QGuiApplication::palette().color(role));
        }
        auto* result = Find<QLineEdit>(*form, "Text6");
        QCOMPARE(result->text(), Text(sheet.Texts.Result));
        // The result box stays disabled; only the engine writes it.
        QVERIFY(!result->isEnabled());
        // The shape of the result is checked against the sheet's own decimal mark.
        QVERIFY2(IsResultText(result->text(), Text(sheet.DecimalMark)), qPrintable(result->text()));
        QCOMPARE(Find<QLabel>(*form, "Label12")->text(), Text(sheet.Texts.Observation));
        auto* combo = Find<QComboBox>(*form, "Combo1");
        // The combo's items must match the view's list in count and in order.
        QCOMPARE(combo->count(), static_cast<int>(view.ReliabilityList.size()));
        for (int i = 0; i < combo->count(); ++i)
            QCOMPARE(combo->itemText(i), Text(view.ReliabilityList[i]));
    }

private slots:
    void initTestCase() {
        UseLayoutLook();
        // The offscreen platform says so at every list it opens; thousands of
        // times would bury anything worth reading.
        static QtMessageHandler next = nullptr;
        // Kept in a static because a lambda used as a message handler cannot capture. Messages
        // that begin with that prefix are dropped, and all others go on to the previous handler.
        next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.startsWith("This plugin does not support"))
                    next(type, context, message);
            });
    }

    void randomGesturesKeepTheWindowAndTheSheetEqual() {
        // Defaults are seed 1993 and 4000 steps. A set variable that does not parse as a number
        // gives 0.
        const unsigned seed = qEnvironmentVariableIsSet("VIANDOR_MONKEY_SEED")
                                  ? qEnvironmentVariableIntValue("VIANDOR_MONKEY_SEED")
                                  : 1993u;
        const int steps = qEnvironmentVariableIsSet("VIANDOR_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("VIANDOR_MONKEY_STEPS")
                              : 4000;
        random.seed(seed);
        form = OpenForm1();
        QVERIFY(form);
        RecordOrShowWarnings();

        // The step counter lives in the tally so that a failure can report the step where it
        // happened.
        for (tally.Steps = 0; tally.Steps < steps; ++tally.Steps) {
            // While a popup is open, every step works on the list instead of on the window behind
            // it.
            if (QApplication::activePopupWidget() != nullptr) {
                WorkTheOpenList();
            } else {
                // Of twelve slots, three click, three type, two press keys, one opens the list,
                // one types a passing design and two (10 and 11) calculate.
                switch (Pick(12)) {
                case 0:
                case 1:
                case 2: ClickSomewhere(); break;
                case 3:
                case 4:
                case 5: TypeIntoAField(); break;
                case 6:
                case 7: PressAKey(); break;
                case 8: OpenTheReliabilityList(); break;
                case 9: TypeAPassingDesign(); break;
                default: Calculate(); break;
                }
            }
            // A failed QVERIFY inside a helper returns only from that helper. Checking here stops
            // the run and names the seed and step needed to replay it.
            if (QTest::currentTestFailed()) {
                qWarning("seed %u, step %d", seed, tally.Steps);
                return;
            }
            CheckWidgetsShowTheSheet();
            if (QTest::currentTestFailed()) {
                qWarning("seed %u, step %d", seed, tally.Steps);
                return;
            }
        }
        qInfo("%d steps: %d calculations, %d refusals (%d through the real box), %d list choices; "
              "results flexible design %d, flexible traffic %d, rigid design %d, rigid traffic %d",
              tally.Steps, tally.Calculations, tally.Refusals, tally.RealBoxes, tally.ListChoices,
              tally.Results[0], tally.Results[1], tally.Results[2], tally.Results[3]);
        // The monkey reached every mode with a result, refusals and the real box.
        if (steps >= 4000) {
            // Coverage is required only for runs of at least the default length. Shorter runs may
            // not reach every mode.
            for (int results : tally.Results)
                QVERIFY(results > 0);
            QVERIFY(tally.Refusals > 0);
            QVERIFY(tally.RealBoxes > 0);
            QVERIFY(tally.ListChoices > 0);
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
