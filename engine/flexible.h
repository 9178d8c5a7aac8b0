// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flexible-pavement branch: traffic from a structural number, or the
// smallest structural number on the 0.01 grid that carries a traffic.

#include "engine/design_sheet.h"
#include "engine/equation_terms.h"

#include <array>
#include <optional>
#include <string_view>

namespace viandor {

// The working values the flexible equation reads, once checked.
struct FlexibleValues {
    double Zr, So, PSIi, PSIf, Mr;
};

// The working values the last calculation left on the sheet.
FlexibleValues FlexibleValuesOf(const DesignSheet& sheet);

// log10 W18 of a structural number, term by term, in the order it is
// summed, each as FlexibleTermTexts writes it.
struct FlexibleTerms {
    Term ZrSo;
    Term Structure;
    Term Serviceability;
    Term Subgrade;
    double Exponent; // the four summed left to right
};

// The terms as the record prints them, with a point, in FlexibleTerms' order.
inline constexpr std::array<std::string_view, 4> FlexibleTermTexts{
    "ZR·So", "9.36·log10(SN + 1) − 0.20", "log10(ΔPSI/2.7)/(0.40 + 1094/(SN + 1)^5.19)",
    "2.32·log10 Mr − 8.07"};

// Where a search stopped: the grid value found, the traffic it carries and
// how many grid values were tried, the stopping one included; and the grid
// value tried just before, whose traffic falls short of W18 (none when the
// first trial already reached it).
struct FlexibleSearch {
    double SN, W;
    int Trials;
    std::optional<double> Before;
};

// Runs after the common checks of Calculate have set Zr, So, PSIi and PSIf.
void FlexibleBranch(DesignSheet& sheet, const WarningBox& warningBox);

// The equation's terms for SN: what FlexibleW18 sums.
FlexibleTerms FlexibleTermsAt(const FlexibleValues& values, double SN);

// W18 that SN carries: 10 raised to the terms' sum.
double FlexibleW18(const FlexibleValues& values, double SN);

// The smallest grid value whose traffic reaches W18.
FlexibleSearch FlexibleSN(const FlexibleValues& values, double W18);

} // namespace viandor
