// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the accessibility tests share: a control's accessible interface, as
// the Linux AT-SPI bridge hands it to a screen reader or another assistive
// tool, and the control such a tool meets at a control name.

#include "form_fixture.h"

#include <QAccessible>
#include <QComboBox>

#include <string_view>

namespace viandor::testing {

inline QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The control a screen reader meets when the focus reaches `name`: the
// combo's text field for the combo.
inline QObject* Focused(const DesignWindow& form, std::string_view name) {
    QWidget* widget = Find(form, name);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return widget;
}

// A reliability level, as the list shows it.
inline const QString Level95 = "95 %  Zr=-1.645";

} // namespace viandor::testing
