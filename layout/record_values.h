// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a record writes a number: a field's value as the calculation reads it,
// and a US-customary quantity in SI units to three significant figures, both
// with the sheet's decimal mark.

#include <string>
#include <string_view>

namespace viandor {

// The number the calculation reads from a field's text, as the program
// writes numbers: "4,2", "4.2" and "4.2 psi" all give "4,2" under a comma.
std::string AsRead(std::string_view text, std::string_view decimalMark);

struct SIQuantity {
    std::string Value, Unit; // both empty where the unit has no SI counterpart
};

// `value` in `unit` (psi, pci, plg) in the SI unit engineers use for it
// (MPa, MPa/m, cm), to three significant figures: 650 psi -> 4,48 MPa.
SIQuantity ToSI(double value, std::string_view unit, std::string_view decimalMark);

} // namespace viandor
