// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record a face prints or copies is of the last successful "Calcular":
// the sheet as it stood then is kept, so the record's inputs, its result and
// the picture of the window printed with it always agree. A face tells the
// keeper of each "Calcular" and of a fresh start; it then asks for the
// record, or for the sheet to draw the window from, against the sheet it
// holds now.

#include "engine/design_sheet.h"
#include "layout/design_record.h"

#include <optional>

namespace viandor {

class RecordKeeper {
public:
    // After "Calcular" on `sheet`: kept when it showed a result; a refusal
    // leaves the last result beside data it did not come from.
    void Calculated(const DesignSheet& sheet, bool refused);

    // A fresh start: nothing calculated yet.
    void Forget();

    // The sheet the record is of: the last calculation's, else `now`.
    const DesignSheet& Recorded(const DesignSheet& now) const;

    RecordState StateAgainst(const DesignSheet& now) const;

    DesignRecord Record(const DesignSheet& now) const;

private:
    std::optional<DesignSheet> last;
    bool refusedSince = false;
};

// Whether the two sheets hold the same typed texts and selections.
bool SameInputs(const DesignSheet& a, const DesignSheet& b);

} // namespace viandor
