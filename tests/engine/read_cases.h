// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Field texts and the numbers they read as, shared by the engine's tests
// under the C locale and under a regional C locale.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace viandor::testing {

struct ReadCase {
    std::string Text;
    double Value;
};

inline const std::vector<ReadCase>& ReadCases() {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    static const std::vector<ReadCase> cases{
        {"", 0},
        {" 4.5 ", 4.5},
        {"5E6", 5000000},
        {"1 000", 1000},
        {"25 psi", 25},
        {"3.2.1", 3.2},
        {"abc", 0},
        {"-0.5", -0.5},
        // The comma is a decimal mark as the point is; a second mark of
        // either kind ends the number, so grouped thousands read as their
        // first group.
        {"4,5", 4.5},
        {"0,35", 0.35},
        {"5,18E+06", 5180000},
        {"3,2,1", 3.2},
        {"3.2,1", 3.2},
        {"3,2.1", 3.2},
        {"1,000", 1},
        {"5.000.000", 5},
        {"5,000,000", 5},
        {",5", 0.5},
        {"-,25", -0.25},
        {"5,", 5},
        {",", 0},
        {"4 , 5", 4.5},
        {"1,5e-1", 0.15},
        {"5,00 mín.", 5},
        {"5.00 mín.", 5},
        // Blanks, tabs and line feeds go wherever they stand, also inside
        // the exponent; other white space ends the number.
        {"\t4\n.5 e 1", 45},
        {"4\r5", 4},
        {"   ", 0},
        {"+7", 7},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {".", 0},
        {"-", 0},
        {"+-3", 0},
        {"--3", 0},
        {"2.5e-1", 0.25},
        {"2E+2", 200},
        {"5E", 5},
        {"5e+", 5},
        {"5e-x", 5},
        {"1e2e3", 100},
        {"0.0001234e4", 1.234},
        // No radix prefixes, no "D" exponent, no named values.
        {"&H10", 0},
        {"&O17", 0},
        {"0x10", 0},
        {"1D3", 1},
        {"nan", 0},
        {"inf", 0},
        {"-infinity", 0},
        // Beyond the double range: signed infinity or signed zero, so the
        // range checks refuse them.
        {"1e999", Inf},
        {"-1e999", -Inf},
        {"1e-999", 0},
        {"-1e-999", -0.0},
        {"0.000001e-320", 0},
        {"1000e306", Inf},
        {"0,000001e-320", 0},
        {"1000,5e306", Inf},
        // Subnormal magnitudes are in range: read as they are, not as zero.
        {"1e-310", 1e-310},
        {"-2.5e-315", -2.5e-315},
        {"1e-320", 1e-320},
        {"2,5e-315", 2.5e-315},
        {"1e99999999999999999999", Inf},
        {"-0", -0.0},
        // The no-break space (U+00A0) and the narrow one (U+202F), which
        // spreadsheets write between digit groups under Spanish and French
        // settings, are blanks too; other Unicode spaces and cut-off
        // sequences of theirs end the number as any other character does.
        {"4.5\xC2\xA0", 4.5},
        {"5\xC2\xA0"
         "000\xC2\xA0"
         "000",
         5000000},
        {"5\xE2\x80\xAF"
         "000\xE2\x80\xAF"
         "000,5",
         5000000.5},
        {"\xC2\xA0-1\xE2\x80\xAF"
         "5e\xC2\xA0"
         "1",
         -150},
        {"4\xE2\x80\x89"
         "5",
         4},
        {"4\xC2"
         "5",
         4},
        {"4\xA0"
         "5",
         4},
        {"4\xE2\x80"
         "5",
         4},
        // Look-alikes of a sign, a digit or a comma are not theirs.
        {"\xE2\x88\x92"
         "5",
         0},
        {"５", 0},
        {"4\xEF\xBC\x8C"
         "5",
         4}};
    return cases;
}

} // namespace viandor::testing
