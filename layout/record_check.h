// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record's check ("Comprobación"), for a reviewer who redoes the result
// with a calculator and signs it: the design equation on one line, log10 of
// the traffic, and the equation's terms, each to four decimals, with their
// sum and the traffic that sum carries (the whole ESAL the searches compare),
// at the values that decide the result; it ends with one line stating the
// comparison and the verdict. A traffic shows the terms whose sum is its
// logarithm; a design the sum at the grid value before the one its search
// stopped at, which falls short, the terms there, and for a slab the terms
// at the thickness adopted (the half inch rounded up to, or the nomograph's
// minimum). The rigid ratio Q is given apart: it is read by a term, not
// added. The terms are the very numbers the engine summed
// (engine/equation_terms.h). Every number is written with the sheet's
// decimal mark, with the value a spreadsheet keeps for it
// (layout/record_values.h).

#include "engine/design_sheet.h"
#include "layout/record_values.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viandor {

// Names of the check's rows.
inline constexpr std::string_view EquationName = "Ecuación";
inline constexpr std::string_view TargetName = "log10 W18";
inline constexpr std::string_view RatioName = "Cociente Q";
inline constexpr std::string_view SumName = "Suma de los términos";
inline constexpr std::string_view CarriedName = "W18 que soporta";
inline constexpr std::string_view StandingName = "Frente al W18 de diseño";
inline constexpr std::string_view VerdictName = "Conclusión";

// What a value the terms are taken at is to the search, as memos say it.
inline constexpr std::string_view TrialBeforeRole = "iteración anterior";
inline constexpr std::string_view LastTrialRole = "iteración final";
// Where a slab's search stopped at the foot of the curve's falling branch:
// the traffic there is the curve's least, not a design.
inline constexpr std::string_view FallingBranchRole =
    "iteración final, al pie de la rama descendente";
inline constexpr std::string_view RoundedUpRole = "espesor adoptado (redondeado al ½ plg superior)";

// A value the terms are taken at.
struct CheckPlace {
    std::string Role;          // "iteración final"; empty for the value typed
    Figure At;                 // as the check reads it
    SIQuantity SI;             // and in SI units
    std::vector<Figure> Terms; // as RecordCheck::TermNames; empty: the sum alone
    Figure Sum;
    std::optional<Figure> Ratio; // the rigid Q, where the terms are shown
    Figure Carried;              // the whole ESAL 10^Sum carries
    std::string Standing;        // against a design's traffic: "< 146545: no alcanza"
};

struct RecordCheck {
    std::string Equation; // empty: nothing to check
    // The equation in the pieces a line may break between: "log10 W18 =
    // ZR·So", then each further term with its "+"; joined by blanks they
    // are Equation.
    std::vector<std::string> EquationTerms;
    std::string Ratio;                  // the rigid equation's Q; empty for the flexible one
    Figure Target;                      // log10 of the traffic asked for or found
    std::string Symbol, Unit;           // of the value the places vary: D, plg
    std::vector<std::string> TermNames; // in the order summed
    std::vector<CheckPlace> Places;     // in the order the search went through them
    // "W18 de diseño 5100000 ESAL ≤ W18 que soporta D = 10,00 plg, 6147824
    // ESAL: cumple"; a traffic's: what the value typed carries.
    std::string Verdict;
};

// The check of a calculated `sheet`.
RecordCheck CheckOf(const DesignSheet& sheet);

} // namespace viandor
