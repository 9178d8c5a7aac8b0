// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/calculate_command.h"

#include "layout/announcement.h"
#include "layout/binding.h"

namespace viandor {

CalculateOutcome CalculateCommand(DesignSheet& sheet, RecordKeeper& keeper, const WarningBox& box) {
    CalculateOutcome outcome;
    CalculateButton.Run(sheet, [&outcome, &box](std::string_view text, std::string_view title) {
        outcome.Refused = true;
        outcome.Text = text;
        outcome.Title = title;
        if (box)
            box(text, title);
    });
    keeper.Calculated(sheet, outcome.Refused);
    // A refusal is said by its box; with neither pavement chosen nothing is
    // shown, and there is nothing to say.
    if (!outcome.Refused && !(sheet.Texts.*ResultText.Member).empty())
        outcome.Announcement = ResultLine(sheet);
    return outcome;
}

} // namespace viandor
