// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small fixed pieces shared by every calculation and the window: the
// reliability levels, how a field's text becomes a number, how results are
// written, and the logarithm both pavement equations use.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace viandor {

struct ReliabilityRow {
    std::string_view Label; // the entry of the reliability list, also its lookup key
    double Zr;              // standard normal deviate
};

// In list order. The labels always use "." whatever the regional settings.
inline constexpr std::array<ReliabilityRow, 18> ReliabilityTable{{
    {"50 %  Zr=-0.000", 0.000},
    {"60 %  Zr=-0.253", -0.253},
    {"70 %  Zr=-0.524", -0.524},
    {"75 %  Zr=-0.674", -0.674},
    {"80 %  Zr=-0.841", -0.841},
    {"85 %  Zr=-1.037", -1.037},
    {"90 %  Zr=-1.282", -1.282},
    {"91 %  Zr=-1.340", -1.340},
    {"92 %  Zr=-1.405", -1.405},
    {"93 %  Zr=-1.476", -1.476},
    {"94 %  Zr=-1.555", -1.555},
    {"95 %  Zr=-1.645", -1.645},
    {"96 %  Zr=-1.751", -1.751},
    {"97 %  Zr=-1.881", -1.881},
    {"98 %  Zr=-2.054", -2.054},
    {"99 %  Zr=-2.327", -2.327},
    {"99.9 %  Zr=-3.090", -3.090},
    {"99.99 %  Zr=-3.750", -3.750},
}};

// The deviate of the row whose label equals `label` exactly (no trimming,
// case and blanks count), or nothing.
std::optional<double> LookupReliability(std::string_view label);

// Reads the number at the start of a field's text. Blanks, tabs and line
// feeds are dropped first; then an optional sign, digits with at most one
// decimal mark ("." or ","), and an optional exponent "E"/"e" with sign and
// digits. A second mark ends the number, so grouped thousands ("5,000",
// "5.000") read as their first group. Whatever
// follows is ignored; no number at all reads as 0. Magnitudes beyond the
// double range read as signed infinity (and tiny ones as signed zero), so
// the range checks refuse them. Independent of the C locale.
double ReadNumber(std::string_view text);

enum class NumberPattern {
    Scientific, // "0.00E+00"
    Fixed,      // "0.00"
    Plain,      // up to 15 significant digits, no trailing zeros ("5000000", "0.29")
};

// Writes `value` rounded to the digits of `pattern`, with `decimalMark` (the
// user's regional mark, UTF-8) in place of the point. Independent of the C
// locale.
std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalMark = ".");

// Base-10 logarithm as the quotient of two natural logarithms; its last bit
// can differ from std::log10, and the searches depend on that bit.
double Log10(double x);

// The largest whole number not greater than x, as a double.
double IntegerPart(double x);

} // namespace viandor
