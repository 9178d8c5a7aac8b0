// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/announcement.h"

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

} // namespace viandor
