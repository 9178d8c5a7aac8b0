// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/preview_keys.h"

#include "window/text.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>

namespace viandor {
namespace {

const QKeySequence PrintKeys(Qt::CTRL | Qt::Key_P);

// Enter prints wherever it would otherwise do nothing: not in the zoom box
// or the page number, where it applies what was typed.
class EnterPrints : public QObject {
public:
    EnterPrints(QPrintPreviewDialog* preview, QAction* print) : QObject(preview), print(print) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (qobject_cast<QLineEdit*>(watched) != nullptr ||
            qobject_cast<QComboBox*>(watched) != nullptr)
            return false;
        // A focused button takes Enter as its own press.
        if (qobject_cast<QToolButton*>(watched) != nullptr)
            return false;
        if (!print->isEnabled())
            return false;
        print->trigger();
        return true;
    }

private:
    QAction* print;
};

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

} // namespace

QAction* PreviewPrintAction(const QPrintPreviewDialog& preview) {
    const auto* toolbar = preview.findChild<QToolBar*>();
    if (toolbar == nullptr || toolbar->actions().isEmpty())
        return nullptr;
    return toolbar->actions().constLast();
}

void MakePreviewKeyboardReady(QPrintPreviewDialog& preview) {
    auto* toolbar = preview.findChild<QToolBar*>();
    QAction* print = PreviewPrintAction(preview);
    if (toolbar == nullptr || print == nullptr)
        return;
    print->setShortcut(PrintKeys);
    print->setShortcutContext(Qt::WindowShortcut);
    // The toolbar's buttons in the Tab order, each named by its action and
    // its key, as a screen reader reads them.
    for (QAction* action : toolbar->actions()) {
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(action));
        if (button == nullptr)
            continue;
        button->setFocusPolicy(Qt::TabFocus);
        const QString name = Plain(action->text());
        button->setAccessibleName(name);
        if (!action->shortcut().isEmpty()) {
            const QString keys = action->shortcut().toString(QKeySequence::NativeText);
            button->setAccessibleDescription(keys);
            button->setToolTip(name + QStringLiteral(" (") + keys + QLatin1Char(')'));
        }
    }
    if (auto* zoom = toolbar->findChild<QComboBox*>())
        zoom->setAccessibleName(Text("Ampliación"));
    for (auto* box : toolbar->findChildren<QLineEdit*>())
        if (box->parentWidget() != nullptr &&
            qobject_cast<QComboBox*>(box->parentWidget()) == nullptr)
            box->setAccessibleName(Text("Página"));
    auto* enter = new EnterPrints(&preview, print);
    preview.installEventFilter(enter);
    for (QWidget* child : preview.findChildren<QWidget*>())
        child->installEventFilter(enter);
}

} // namespace viandor
