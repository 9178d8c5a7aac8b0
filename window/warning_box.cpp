// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/warning_box.h"

#include "window/text.h"

#include <QMessageBox>

namespace viandor {

void ShowWarningBox(QWidget* owner, std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Warning, Text(title), Text(text), QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("WarningBox"));
    // A window takes no font from its owner, and Windows gives message boxes
    // the desktop's (Wine's fell back to a serif): keep the layout's.
    if (owner != nullptr)
        box.setFont(owner->font());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace viandor
