// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/warning_box.h"

#include <QMessageBox>
#include <QString>

namespace viandor {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void ShowWarningBox(QWidget* owner, std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::Warning, FromUtf8(title), FromUtf8(text), QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("WarningBox"));
    // A window takes no font from its owner, and Windows gives message boxes
    // the desktop's (Wine's fell back to a serif): keep the layout's.
    if (owner != nullptr)
        box.setFont(owner->font());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace viandor
