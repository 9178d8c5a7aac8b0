// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a record writes a number: a field's value as the calculation reads it,
// a figure as the program shows it, and a US-customary quantity in SI units
// to three significant figures, each with the sheet's decimal mark and with
// the value a spreadsheet keeps for it.

#include "engine/numbers.h"

#include <string>
#include <string_view>

namespace viandor {

// A figure as a spreadsheet keeps it whatever its regional setting: the
// value as written, and the format, in the spreadsheets' own (en-US) codes,
// that shows it as the record writes it ("0.00E+00" keeps 5,18E+06 a
// rounded figure).
struct CellNumber {
    double Value = 0;
    std::string Format;
    bool operator==(const CellNumber&) const = default;
};

// Said after the minimum slab, which the window shows as "5.00 mín.", and
// the rule that gives it.
inline constexpr std::string_view MinimumSlabNote = "espesor mínimo del nomograma (5 plg)";
inline constexpr std::string_view MinimumSlabRule =
    "espesor mínimo del nomograma (5 plg): el espesor redondeado no pasa de 5 plg";

// A figure written: its text with the sheet's mark, and its cell.
struct Figure {
    std::string Text;
    CellNumber Cell;
};

// `value` under `pattern`, or with a fixed number of `decimals`.
Figure Written(double value, NumberPattern pattern, std::string_view decimalMark);
Figure Written(double value, int decimals, std::string_view decimalMark);

// The number the calculation reads from a field's text, as the program
// writes numbers: "4,2", "4.2" and "4.2 psi" all give "4,2" under a comma.
Figure AsRead(std::string_view text, std::string_view decimalMark);

struct SIQuantity {
    Figure Value;
    std::string Unit; // empty, with the value, where the unit has no SI counterpart
    // A stress also in the kilograms-force of Latin-American memos; empty
    // for the other quantities.
    Figure Technical = {};
    std::string TechnicalUnit = {};
};

// `value` in `unit` (psi, pci, plg) in the SI unit engineers use for it
// (MPa, MPa/m, cm), and a stress in kg/cm² too, each to three significant
// figures, trailing zeros kept: 650 psi -> 4,48 MPa and 45,7 kg/cm²;
// 4500 psi -> 31,0 MPa.
SIQuantity ToSI(double value, std::string_view unit, std::string_view decimalMark);

} // namespace viandor
