// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One accepted range of an input: the field it is read from, the working
// value it is read into, its bounds (inclusive), the message that refuses
// it, and the observation shown when a computed result of that quantity lies
// outside the same bounds, the nomograph's (none where no result is).

#include "engine/design_sheet.h"
#include "engine/numbers.h"
#include "engine/pasted_cells.h"

namespace viandor {

struct RangeCheck {
    double DesignSheet::*Value;
    std::string SheetTexts::*Field;
    double Min, Max;
    const char* Message;
    const char* Warning = nullptr;

    // Written as the comparisons read, so that NaN is neither accepted nor outside.
    bool Accepts(double value) const { return value >= Min && value <= Max; }
    bool Outside(double value) const { return value < Min || value > Max; }
};

// Reads the field into its working value and checks it; a refusal shows the
// message and returns false. A field holding several pasted cells is refused
// before its range is looked at.
inline bool ReadChecked(DesignSheet& sheet, const RangeCheck& check, const WarningBox& warningBox) {
    if (!ReadField(sheet, check.Value, sheet.Texts.*check.Field, warningBox))
        return false;
    if (check.Accepts(sheet.*check.Value))
        return true;
    warningBox(check.Message, WarningTitle);
    return false;
}

} // namespace viandor
