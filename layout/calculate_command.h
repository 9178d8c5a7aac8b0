// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Calcular" as every face runs it: the calculation on the sheet, the record
// keeper told of it, and what the face then shows. The face has copied its
// controls into the sheet before, and redraws every control from it after.

#include "engine/design_sheet.h"
#include "layout/record_keeper.h"

#include <string>

namespace viandor {

struct CalculateOutcome {
    // The refusal, where the calculation refused an input: a face that
    // cannot show a modal box inside the command shows this one after it.
    bool Refused = false;
    std::string Text, Title;
    // What a screen reader is to say: the result line where a result is
    // shown, else nothing (a refusal is said by its box).
    std::string Announcement;
};

// Runs the calculation on `sheet`; a refusal also goes to `box` at once,
// where a face gives one.
CalculateOutcome CalculateCommand(DesignSheet& sheet, RecordKeeper& keeper,
                                  const WarningBox& box = nullptr);

} // namespace viandor
