// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small fixed pieces shared by every calculation and the window: how a
// field's text becomes a number, how results are written, and the logarithm
// both pavement equations use.

#include <string>
#include <string_view>

namespace viandor {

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

// Writes `value` with exactly `decimals` decimals ("-3.750", "6.7076"), with
// `decimalMark` in place of the point, as FormatNumber does.
std::string FormatDecimals(double value, int decimals, std::string_view decimalMark = ".");

// Base-10 logarithm as the quotient of two natural logarithms; its last bit
// can differ from std::log10, and the searches depend on that bit.
double Log10(double x);

// The largest whole number not greater than x, as a double.
double IntegerPart(double x);

} // namespace viandor
