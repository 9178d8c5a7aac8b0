// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every window test shares: a shown, active Form1; its controls found by
// their control names; the real mouse and keyboard gestures a user makes on
// them (choosing, typing, pressing); what a control shows; and the modal
// warning box recorded and dismissed as a user would.

#include "layout/control_table.h"
#include "tests/worked_examples.h"
#include "window/main_window.h"
#include "window/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaType>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::testing {

inline std::unique_ptr<DesignWindow> OpenForm1() {
    auto form = std::make_unique<DesignWindow>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

// The control of that name, or null.
template <typename Widget = QWidget>
Widget* Find(const DesignWindow& form, std::string_view name) {
    return form.findChild<Widget*>(Text(name));
}

// The control of that name, which the gesture or reading needs: a missing
// one (a renamed control) ends the test program naming it, not with a crash.
template <typename Widget = QWidget>
Widget* Control(const DesignWindow& form, std::string_view name) {
    Widget* widget = Find<Widget>(form, name);
    if (widget == nullptr)
        qFatal("Form1 has no control named %.*s of the kind the test needs",
               static_cast<int>(name.size()), name.data());
    return widget;
}

// The text boxes only a rigid pavement reads, greyed in flexible mode.
inline constexpr const char* RigidInputNames[] = {"Text1", "Text8", "Text9", "Text10"};

// What a frame, label or button shows as its caption.
inline QString CaptionOf(const QWidget* widget) {
    if (auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

inline QString Caption(const DesignWindow& form, std::string_view name) {
    return CaptionOf(Find(form, name));
}

// Text6 and Label12.
inline QString Result(const DesignWindow& form) {
    return Control<QLineEdit>(form, "Text6")->text();
}
inline QString Observation(const DesignWindow& form) {
    return Control<QLabel>(form, "Label12")->text();
}

// Clicks an option button near its indicator: a click in the middle of a
// wide caption can fall beyond the text.
inline void ClickOption(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

inline void ClickButton(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Clicks the option or push button of that name.
inline void Choose(const DesignWindow& form, std::string_view name) {
    ClickOption(Control<QAbstractButton>(form, name));
}
inline void Press(const DesignWindow& form, std::string_view name) {
    ClickButton(Control<QAbstractButton>(form, name));
}

// Picks the pavement (Option1) and the analysis (Option2).
inline void ChooseMode(const DesignWindow& form, bool rigid, bool traffic) {
    Choose(form, rigid ? "Option1_1" : "Option1_0");
    Choose(form, traffic ? "Option2_1" : "Option2_0");
}

// Clicks into a text box (or the combo's text), selects what is there and
// types over it. Characters beyond ASCII arrive as key events carrying their
// text, as an input method delivers them.
inline void Type(QWidget* field, const QString& text) {
    QWidget* target = field;
    if (auto* combo = qobject_cast<QComboBox*>(field))
        target = combo->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void Type(const DesignWindow& form, std::string_view name, const QString& text) {
    Type(Control(form, name), text);
}

// A text to type into the field of that control name.
struct Entry {
    const char* Control;
    QString Text;
};
using Entries = std::vector<Entry>;

inline void Fill(const DesignWindow& form, const Entries& entries) {
    for (const Entry& entry : entries)
        Type(form, entry.Control, entry.Text);
}

// The texts of the example's design run, or its traffic run, in Tab order.
inline Entries EntriesOf(const WorkedExample& example, bool traffic) {
    const CommonInputs& c = example.Common;
    Entries entries{{"Combo1", Text(c.Reliability)},
                    {"Text2", Text(c.So)},
                    {"Text3", Text(c.PSIi)},
                    {"Text4", Text(c.PSIf)}};
    if (example.Rigid) {
        const MaterialInputs& m = example.Materials;
        entries.insert(entries.end(), {{"Text5", Text(m.k)},
                                       {"Text1", Text(m.Ec)},
                                       {"Text8", Text(m.Sc)},
                                       {"Text9", Text(m.J)},
                                       {"Text10", Text(m.Cd)}});
    } else {
        entries.push_back({"Text5", Text(example.Mr)});
    }
    entries.push_back({"Text7", Text(traffic ? example.Slab : example.W18)});
    return entries;
}

// The same entries with the text of one control replaced.
inline Entries With(Entries entries, std::string_view control, const QString& text) {
    for (Entry& entry : entries)
        if (entry.Control == control)
            entry.Text = text;
    return entries;
}

// The same entries with every number typed with `mark`, as a user of that
// regional setting types them; the reliability is a label of the list,
// chosen as it is.
inline Entries TypedWithMark(Entries entries, const QString& mark) {
    for (Entry& entry : entries)
        if (std::string_view(entry.Control) != "Combo1")
            entry.Text.replace('.', mark);
    return entries;
}

// Chooses the example's mode and types its texts.
inline void TypeExample(const DesignWindow& form, const WorkedExample& example, bool traffic) {
    ChooseMode(form, example.Rigid, traffic);
    Fill(form, EntriesOf(example, traffic));
}

// The design run or the traffic run of a worked example, as a row of a
// table of cases.
struct ExampleRun {
    const WorkedExample* Example;
    bool Traffic;
};

inline void TypeRun(const DesignWindow& form, const ExampleRun& run) {
    TypeExample(form, *run.Example, run.Traffic);
}

// A refusal the engine asked the window to show.
struct Warning {
    std::string Text, Title;
    bool operator==(const Warning&) const = default;
};

// Puts a recorder in place of the modal warning box.
inline void RecordWarnings(DesignWindow& form, std::vector<Warning>& into) {
    form.SetWarningBox([&into](std::string_view text, std::string_view title) {
        into.push_back({std::string(text), std::string(title)});
    });
}

// A fresh Form1 for the next case, its refusals recorded into `warnings`
// (emptied first) in place of the modal box.
inline std::unique_ptr<DesignWindow> OpenForm1(std::vector<Warning>& warnings) {
    warnings.clear();
    auto form = OpenForm1();
    if (form)
        RecordWarnings(*form, warnings);
    return form;
}

// What the modal warning box showed.
struct SeenBox {
    QString Text, Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    qsizetype Buttons = 0;
    bool ModalOver = false; // modal, and owned by the given window
    QString OkText;         // what its OK button reads
};

// How a user dismisses the box: its OK button, Enter, Escape, or the title
// bar's close box.
enum class Dismiss { Ok, Return, Escape, CloseBox };

// Closes the next modal message box once it is up, recording it into `seen`
// (when given). It polls, since a single shot could fire before the box
// opens; the poll belongs to `owner`.
inline void DismissBoxWhenShown(QWidget* owner, Dismiss how, SeenBox* seen = nullptr) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, owner, how, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        timer->stop();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (seen != nullptr)
            *seen = {box->text(),
                     box->windowTitle(),
                     box->icon(),
                     box->buttons().size(),
                     box->isModal() && box->parentWidget() == owner,
                     ok != nullptr ? ok->text() : QString()};
        switch (how) {
        case Dismiss::Ok: QTest::mouseClick(ok, Qt::LeftButton); break;
        case Dismiss::Return: QTest::keyClick(box, Qt::Key_Return); break;
        case Dismiss::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Dismiss::CloseBox: box->close(); break;
        }
        timer->deleteLater();
    });
    timer->start(1);
}

} // namespace viandor::testing

Q_DECLARE_METATYPE(viandor::testing::ExampleRun)
