// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/result_announcement.h"

#include <QAccessible>

namespace viandor {

ResultAnnouncement::ResultAnnouncement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("ResultAnnouncement"));
    hide();
}

void ResultAnnouncement::Announce(const QString& line) {
    setAccessibleName(line);
    // Shown anew for every result, even one equal to the last.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace viandor
