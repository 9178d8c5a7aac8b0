// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/announcement.h"

namespace viandor {

std::string ResultAnnouncement(const DesignSheet& sheet) {
    if (sheet.Text6.empty())
        return {};
    std::string line = sheet.View.Label6 + " " + sheet.Text6;
    if (!sheet.Label12.empty())
        line += ". " + sheet.Label12;
    return line;
}

} // namespace viandor
