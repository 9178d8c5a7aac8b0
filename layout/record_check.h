// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record's check ("Comprobación"), for a reviewer who redoes the result
// with a calculator: the design equation on one line, log10 of the traffic,
// and the equation's terms, each to four decimals, with their sum, at the
// values that decide the result. A traffic shows the terms whose sum is its
// logarithm; a design the sum at the grid value before the one its search
// stopped at, which falls short, the terms there, and for a slab the terms
// at the thickness reported (the half inch rounded up to, or the minimum).
// The terms are the very numbers the engine summed (engine/equation_terms.h).
// Every number is written with the sheet's decimal mark, with the value a
// spreadsheet keeps for it (layout/record_values.h).

#include "engine/design_sheet.h"
#include "layout/record_values.h"

#include <string>
#include <string_view>
#include <vector>

namespace viandor {

// Names of the check's rows.
inline constexpr std::string_view EquationName = "Ecuación";
inline constexpr std::string_view TargetName = "log10 W18";
inline constexpr std::string_view RatioName = "Q";
inline constexpr std::string_view SumName = "Suma de los términos";

// A value the terms are taken at.
struct CheckPlace {
    std::string Role;          // "última prueba"; empty for the value typed
    Figure At;                 // as the check reads it
    SIQuantity SI;             // and in SI units
    std::vector<Figure> Terms; // as RecordCheck::TermNames; empty: the sum alone
    Figure Sum;
};

struct RecordCheck {
    std::string Equation;               // empty: nothing to check
    std::string Ratio;                  // the rigid equation's Q; empty for the flexible one
    Figure Target;                      // log10 of the traffic asked for or found
    std::string Symbol, Unit;           // of the value the places vary: D, plg
    std::vector<std::string> TermNames; // in the order summed, Q before the term that reads it
    std::vector<CheckPlace> Places;     // in the order the search went through them
};

// The check of a calculated `sheet`.
RecordCheck CheckOf(const DesignSheet& sheet);

} // namespace viandor
