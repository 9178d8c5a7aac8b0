// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rigid-pavement branch: traffic from a slab thickness, or the slab
// thickness on the 0.1-inch grid that carries a traffic, rounded up to the
// half inch.

#include "engine/design_sheet.h"
#include "engine/equation_terms.h"

#include <array>
#include <optional>
#include <string_view>

namespace viandor {

// The usual 0 to 5 serviceability scale needs at most 853 trials; past this
// bound only serviceability values far off that scale are searching.
inline constexpr int MaxThicknessTrials = 100000;

// The working values the rigid equation reads, once checked.
struct RigidValues {
    double Zr, So, PSIi, PSIf, Ec, Sc, k, J, Cd;
};

// The working values the last calculation left on the sheet.
RigidValues RigidValuesOf(const DesignSheet& sheet);

// log10 W18 of a slab, term by term, in the order it is summed, each as
// RigidTermTexts writes it; Q is the concrete term's inner ratio (RatioText).
struct RigidTerms {
    Term ZrSo;
    Term Thickness;
    Term Serviceability;
    Term Concrete;
    double Q;
    double Exponent; // the four summed left to right
};

// The terms as the record prints them, with a point, in RigidTerms' order.
inline constexpr std::array<std::string_view, 4> RigidTermTexts{
    "ZR·So", "7.35·log10(D + 1) − 0.06", "log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46)",
    "(4.22 − 0.32·PSIf)·log10 Q"};
inline constexpr std::string_view RatioText =
    "Sc·Cd·(D^0.75 − 1.132)/(215.63·J·(D^0.75 − 18.42/(Ec/k)^0.25))";

// Where a search stopped: the slab rounded up to the half inch (nothing when
// the traffic leaves the double range or no thickness is found within
// MaxThicknessTrials, which only serviceability values far off the usual 0 to
// 5 scale cause), the last grid thickness tried and its traffic, and how many
// grid values were tried, the stopping one included. Before is the grid
// thickness the search rose from to LastD, whose traffic falls short of W18;
// there is none when the search stopped where the walk down the falling
// branch ended (at the first trial, or at the least traffic), since every
// thickness it tried on the way down carries more.
struct RigidSearch {
    std::optional<double> D;
    double LastD, W;
    int Trials;
    std::optional<double> Before;
};

// Runs after the common checks of Calculate have set Zr, So, PSIi and PSIf.
void RigidBranch(DesignSheet& sheet, const WarningBox& warningBox);

// The equation's terms for a slab of thickness D: what RigidW18 sums.
RigidTerms RigidTermsAt(const RigidValues& values, double D);

// W18 that a slab of thickness D carries: 10 raised to the terms' sum.
double RigidW18(const RigidValues& values, double D);

// The thickness the search steps up from: below it the equation has no
// value (the larger of the two poles of its factors).
double RigidSearchStart(const RigidValues& values);

// The search and the half-inch rounding.
RigidSearch RigidD(const RigidValues& values, double W18);

// Rounds a searched thickness up to the half inch; a whole number goes up by 0.5.
double RoundUpToHalfInch(double D);

// Whether a design found no slab thicker than the nomograph's thinnest, and
// shows that one ("5.00 mín.").
bool AtMinimumSlab(const DesignSheet& sheet);

// The slab thickness a design shows: the one found, or the nomograph's
// thinnest.
double ShownSlab(const DesignSheet& sheet);

} // namespace viandor
