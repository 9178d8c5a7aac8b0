// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessible.h"

#include "window/accessible_line_edit.h"
#include "window/result_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace viandor {
namespace {

// A plain top-level QWidget is announced as a "client" area; Form1 is the
// program's window.
class WindowInterface : public QAccessibleWidget {
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// Qt names an empty label after its frame's title, so the empty observation
// line would read "Observaciones" as if that were its text. A label of Form1
// is named by its own text alone; its frame stays its label relation.
class CaptionInterface : public QAccessibleWidget {
public:
    explicit CaptionInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
    }
};

// The class of the program's window, as the window installs the interfaces.
const QMetaObject* windowClass = nullptr;

QAccessibleInterface* Form1Interfaces(const QString& className, QObject* object) {
    if (windowClass == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(windowClass->className()))
        return new WindowInterface(widget);
    if (windowClass->cast(widget->window()) == nullptr)
        return nullptr;
    if (className == QLatin1String("QLabel"))
        return new CaptionInterface(static_cast<QLabel*>(widget));
    // The combo's text field too.
    if (className == QLatin1String("QLineEdit"))
        return new LineEditInterface(static_cast<QLineEdit*>(widget));
    // Named by the result line it announces.
    if (className == QLatin1String(ResultAnnouncement::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces(const QMetaObject& window) {
    windowClass = &window;
    QAccessible::installFactory(&Form1Interfaces);
}

} // namespace viandor
