// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/announcement.h"

#include "layout/mode_view.h"

namespace viandor {

std::string ResultLine(const DesignSheet& sheet) {
    std::string line = ViewOf(sheet).Label6 + " " + sheet.Texts.Result;
    if (!sheet.Texts.Observation.empty()) {
        // "5.00 mín." ends its own sentence.
        line += line.back() == '.' ? " " : ". ";
        line += sheet.Texts.Observation;
    }
    return line;
}

} // namespace viandor
