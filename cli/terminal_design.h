// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One design run as the window runs it: a fresh session, as the window
// opens, the typed controls taken in with their choices clicked, and
// "Calcular" pressed once. What it shows is read back from the session's
// view, by the controls that show it.

#include "cli/design_inputs.h"
#include "layout/design_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace viandor::cli {

struct DesignAnswer {
    // Where the inputs name no pavement or analysis the window offers: why.
    // Nothing is calculated then.
    std::string Unusable;
    // The window's refusal of an input; the result is then empty.
    std::string Refusal;
    std::string Result, Observation;
    // The design record as the window copies it after this "Calcular",
    // where asked for and calculated.
    std::optional<DesignRecord> Record;

    bool Refused() const { return !Unusable.empty() || !Refusal.empty(); }
    // Whichever of the two refused.
    const std::string& Why() const { return Unusable.empty() ? Refusal : Unusable; }
};

// `decimalMark`: the one results are written with.
DesignAnswer RunDesign(const DesignInputs& inputs, std::string_view decimalMark,
                       bool withRecord = false);

} // namespace viandor::cli
