#pragma once
// Helpers shared by the window tests: a shown, active Form1 and the real
// mouse and keyboard gestures a user makes on its controls.

#include "window/main_window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace viandor::testing {

inline std::unique_ptr<Form1> OpenForm1() {
    auto form = std::make_unique<Form1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

template <typename Widget = QWidget>
Widget* Find(const Form1& form, const char* name) {
    return form.findChild<Widget*>(QString::fromLatin1(name));
}

// Clicks an option button near its indicator: a click in the middle of a
// wide caption can fall beyond the text.
inline void ClickOption(QAbstractButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

inline void ClickButton(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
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

} // namespace viandor::testing
