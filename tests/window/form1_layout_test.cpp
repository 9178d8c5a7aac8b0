// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 as it opens: every control of the layout table in place, the
// start-up state shown, the colours and fonts, and the focus order of the
// tab key in both pavement modes.

#include "engine/reliability.h"
#include "form_fixture.h"
#include "layout/control_table.h"
#include "tests/expected_texts.h"
#include "window/look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

using namespace viandor;
using namespace viandor::testing;

namespace {

// Maps a layout table kind to the exact Qt class name its widget must report through its
// meta-object. The comparison is by class name, so a subclass of QLabel would fail it. The empty
// string is reached only for a kind outside the listed cases, and no widget class name equals it.
const char* ExpectedClass(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return "QLabel";
    case ControlKind::Frame: return "QGroupBox";
    case ControlKind::Option: return "QRadioButton";
    case ControlKind::Combo: return "QComboBox";
    case ControlKind::TextBox: return "QLineEdit";
    case ControlKind::Button: return "QPushButton";
    }
    return "";
}

// The control that has the keyboard focus, by its control name.
QString FocusedControl() {
    // Focus may sit on an unnamed inner widget, so the walk climbs parents until one carries an
    // object name. It reports that name, or an empty string when nothing has focus or no ancestor
    // is named.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return {};
}

// Records the starting control, then one name after each Tab press, so N steps yield N + 1 names.
// For example, 10 steps give 11 names, which is why tabVisitsTheControlsInOrder appends the first
// control to its expected order. Each press goes to whatever widget holds focus at that moment, so
// focus must already be on a widget.
QStringList TabCycle(int steps) {
    QStringList visited{FocusedControl()};
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedControl();
    }
    return visited;
}

} // namespace

// Each test gets a fresh Form1 from init and drops it in cleanup, so mode clicks, focus moves and
// resizes never carry over between tests. initTestCase applies UseLayoutLook once, before any form
// is opened.
class Form1LayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;

private slots:
    void initTestCase() { UseLayoutLook(); }
    void init() {
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void opensAsTheViandorWindowWithItsClientSize() {
        QCOMPARE(form->windowTitle(), QString("Viandor"));
        QCOMPARE(form->objectName(), QString("Form1"));
        QCOMPARE(form->size(), QSize(515, 491));
        QVERIFY(!form->windowIcon().isNull());
        const Qt::WindowFlags flags = form->windowFlags();
        // The minimize and close boxes must be offered and the maximize box must not be.
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Centred on its frame (offscreen there is none): off by rounding at most.
        const QPoint screenCentre = form->screen()->availableGeometry().center();
        // The frame centre is measured against the centre of the screen's available area. The
        // Manhattan bound of 4 allows rounding in both axes: an offset of (1, -2) sums to 3 and
        // passes.
        const QPoint offset = form->frameGeometry().center() - screenCentre;
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
    }

    void everyControlSitsWhereTheTableSays() {
        for (const ControlRow& row : ControlTable) {
            QWidget* widget = Find(*form, row.Name);
            QVERIFY2(widget, row.Name.data());
            // Checks kind, container, position, size and font of every row against the widget
            // found under the row's name. The container check compares the direct parent's object
            // name, so a widget nested one level deeper fails.
            QCOMPARE(widget->metaObject()->className(), ExpectedClass(row.Kind));
            QCOMPARE(widget->parentWidget()->objectName(), Text(row.Container));
            // Every measure of the table is a whole number of pixels.
            QCOMPARE(widget->geometry(),
                     QRect(row.Left / 15, row.Top / 15, row.Width / 15, row.Height / 15));
            // Table measures are divided by 15 with integer division, so a Left of 1200 must
            // appear as x 80. Point size and boldness must match the row exactly.
            QCOMPARE(widget->font().pointSizeF(), row.PointSize);
            QCOMPARE(widget->font().bold(), row.Bold);
        }
    }

    void resizingMovesNoControl() {
        QList<QRect> before;
        // Geometries are stored by index, so the same child list is reused after each resize. Both
        // a larger and a smaller size are tried. qWait(20) lets pending resize and layout events
        // run before the comparison.
        const auto all = form->findChildren<QWidget*>();
        for (QWidget* w : all)
            before << w->geometry();
        for (QSize size : {QSize(800, 700), QSize(300, 200)}) {
            form->resize(size);
            QTest::qWait(20);
            for (int i = 0; i < all.size(); ++i)
                QCOMPARE(all[i]->geometry(), before[i]);
        }
    }

    // Checked in both pavement modes, whose captions differ.
    void everyCaptionFitsItsControl() {
        for (const char* pavement : {"Option1_0", "Option1_1"}) {
            Choose(*form, pavement);
            for (auto* option : form->findChildren<QRadioButton*>()) {
                // The style's contents rectangle excludes the radio indicator, so the caption must
                // fit in the width left beside the circle.
                QStyleOptionButton style;
                style.initFrom(option);
                const int room =
                    option->style()
                        ->subElementRect(QStyle::SE_RadioButtonContents, &style, option)
                        .width();
                const int needed = option->fontMetrics().horizontalAdvance(option->text());
                QVERIFY2(needed <= room, qPrintable(QString("%1 needs %2 of %3")
                                                        .arg(option->objectName())
                                                        .arg(needed)
                                                        .arg(room)));
            }
            for (auto* label : form->findChildren<QLabel*>()) {
                const QRect room = label->contentsRect();
                // The text is measured inside the label's contents rectangle with word wrap and
                // the label's own alignment. The needed rectangle therefore lies where the text
                // would be drawn, and containment checks both its width and height.
                QRect needed = label->fontMetrics().boundingRect(
                    room, Qt::TextWordWrap | label->alignment(), label->text());
                // The last pixel row of a line's descent lies below every
                // glyph at these sizes: two lines of 13 pixels fit in 25.
                needed.setBottom(needed.bottom() - 1);
                QVERIFY2(room.contains(needed), qPrintable(QString("%1 needs %2x%3 of %4x%5")
                                                               .arg(label->objectName())
                                                               .arg(needed.width())
                                                               .arg(needed.height())
                                                               .arg(room.width())
                                                               .arg(room.height())));
            }
            // A frame title plus 16 pixels of margin must fit within the frame's width.
            for (auto* frame : form->findChildren<QGroupBox*>())
                QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <=
                             frame->width(),
                         qPrintable(frame->objectName()));
        }
    }

    void showsTheStartUpState() {
        QVERIFY(Find<QRadioButton>(*form, "Option1_0")->isChecked());
        QVERIFY(!Find<QRadioButton>(*form, "Option1_1")->isChecked());
        QVERIFY(Find<QRadioButton>(*form, "Option2_0")->isChecked());
        // At start-up Form1 shows the flexible design captions, with both Option1_0 and Option2_0
        // checked.
        const ModeCaptions& start = FlexibleDesignCaptions;
        QCOMPARE(Caption(*form, "Option2_0"), QString(start.Option2_0));
        QCOMPARE(Caption(*form, "Option2_1"), QString("Calcular W18"));
        QCOMPARE(Caption(*form, "Frame4"), QString(start.Frame4));
        QCOMPARE(Caption(*form, "Label4"), QString(start.Label4));
        QCOMPARE(Caption(*form, "Label5"), QString(start.Label5));
        QCOMPARE(Caption(*form, "Label7"), QString(start.Label7));
        QCOMPARE(Caption(*form, "Label6"), QString(start.Label6));
        QCOMPARE(Caption(*form, "Frame6"), QString(start.Frame6));
        QCOMPARE(Caption(*form, "Label12"), QString());

        auto* combo = Find<QComboBox>(*form, "Combo1");
        // The editable combo starts with a prompt text rather than one of its entries. Its first
        // row, the 95 % row at index 11 and the row at index 17 pin the list to ReliabilityTable.
        QCOMPARE(combo->currentText(), QString("Reliability (R)"));
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->count(), static_cast<int>(ReliabilityTable.size()));
        QCOMPARE(combo->itemText(0), QString("50 %  Zr=-0.000"));
        QCOMPARE(combo->itemText(11), QString("95 %  Zr=-1.645"));
        QCOMPARE(combo->itemText(17), QString("99.99 %  Zr=-3.750"));

        // Rigid inputs start disabled and are painted in the button face colour in the Disabled
        // group, which greys them out.
        const QColor buttonFace = QGuiApplication::palette().color(QPalette::Button);
        for (const char* name : RigidInputNames) {
            auto* box = Find<QLineEdit>(*form, name);
            QVERIFY2(!box->isEnabled(), name);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), buttonFace);
        }
        // All ten text boxes start empty, including the result box Text6.
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                 "Text8", "Text9", "Text10"})
            QVERIFY2(Find<QLineEdit>(*form, name)->text().isEmpty(), name);
        QCOMPARE(FocusedControl(), QString("Option1_0"));
    }

    void drawsTheFixedColours() {
        auto* banner = Find<QLabel>(*form, "Label13");
        // The project's version, major and minor.
        const QStringList version = QString(VIANDOR_VERSION).split('.');
        QCOMPARE(banner->text(), QString("VIANDOR (%1.%2)").arg(version[0], version[1]));
        QCOMPARE(banner->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(banner->frameShape(), QFrame::Box);
        auto* credit = Find<QLabel>(*form, "Label14");
        QVERIFY(!credit->text().isEmpty());
        QCOMPARE(credit->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(Find<QLabel>(*form, "Label12")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
    }

    void theResultBoxIsRedBoldAndRefusesFocus() {
        auto* result = Find<QLineEdit>(*form, "Text6");
        // The result box is disabled, so its red is set in the Disabled colour group. Being
        // disabled and NoFocus, it takes focus neither from a click nor from setFocus, and focus
        // stays on Option1_0 from start-up.
        QCOMPARE(result->palette().color(QPalette::Disabled, QPalette::Text), QColor(255, 0, 0));
        QVERIFY(result->alignment() & Qt::AlignRight);
        QVERIFY(!result->isEnabled());
        QCOMPARE(result->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(result, Qt::LeftButton);
        QVERIFY(!result->hasFocus());
        QCOMPARE(FocusedControl(), QString("Option1_0"));
        result->setFocus();
        QVERIFY(!result->hasFocus());
    }

    void inputsAreNamedByTheCaptionBesideThem() {
        // Every text box, in each pavement mode.
        const auto expectNames = [this](const auto& spoken) {
            for (const SpokenControl& s : spoken)
                if (std::string_view(s.Control).starts_with("Text"))
                    QCOMPARE(Find(*form, s.Control)->accessibleName(),
                             QString::fromStdString(s.Name));
        };
        expectNames(SpokenInBothModes);
        expectNames(SpokenRigidInputs);
        expectNames(SpokenFlexible);
        Choose(*form, "Option1_1");
        expectNames(SpokenRigid);
    }

    void tabVisitsTheControlsInOrder_data() {
        QTest::addColumn<QString>("pavement");
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<QStringList>("order");
        // In each mode only the checked option of a group is a Tab stop. Disabled boxes are
        // skipped, so the rigid rows add Text1, Text8, Text9 and Text10 after Text5. Text6 never
        // appears because it refuses focus.
        QTest::newRow("flexible design")
            << "Option1_0"
            << "Option2_0"
            << QStringList{"Option1_0", "Combo1",    "Text2", "Text3",    "Text4",
                           "Text5",     "Option2_0", "Text7", "Command1", "Command2"};
        QTest::newRow("flexible traffic")
            << "Option1_0"
            << "Option2_1"
            << QStringList{"Option1_0", "Combo1",    "Text2", "Text3",    "Text4",
                           "Text5",     "Option2_1", "Text7", "Command1", "Command2"};
        QTest::newRow("rigid design")
            << "Option1_1"
            << "Option2_0" << QStringList{"Option1_1", "Combo1", "Text2",    "Text3",   "Text4",
                                          "Text5",     "Text1",  "Text8",    "Text9",   "Text10",
                                          "Option2_0", "Text7",  "Command1", "Command2"};
        QTest::newRow("rigid traffic")
            << "Option1_1"
            << "Option2_1" << QStringList{"Option1_1", "Combo1", "Text2",    "Text3",   "Text4",
                                          "Text5",     "Text1",  "Text8",    "Text9",   "Text10",
                                          "Option2_1", "Text7",  "Command1", "Command2"};
    }
    void tabVisitsTheControlsInOrder() {
        QFETCH(QString, pavement);
        QFETCH(QString, analysis);
        QFETCH(QStringList, order);
        // The analysis is clicked before the pavement so that the last click leaves focus on the
        // pavement option. The cycle starts from there.
        Choose(*form, analysis.toStdString());
        Choose(*form, pavement.toStdString());
        QCOMPARE(FocusedControl(), pavement);
        // Once round the whole cycle and back to the start.
        QStringList expected = order;
        expected << order.first();
        // order.size() presses visit every stop once and return to the first, giving one more name
        // than the order holds.
        QCOMPARE(TabCycle(order.size()), expected);
    }
};

QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
