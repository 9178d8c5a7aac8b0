// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/result_announcement.h"

#include <QAccessible>

namespace viandor {

std::string ResultLine(const DesignSheet& sheet) {
    std::string line = sheet.View.Label6 + " " + sheet.Text6;
    if (!sheet.Label12.empty()) {
        // "5.00 mín." ends its own sentence.
        line += line.back() == '.' ? " " : ". ";
        line += sheet.Label12;
    }
    return line;
}

ResultAnnouncement::ResultAnnouncement(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("ResultAnnouncement"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void ResultAnnouncement::Announce(const QString& line) {
    setAccessibleName(line);
    // Shown anew for every result, even one equal to the last.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace viandor
