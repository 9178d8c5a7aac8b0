#pragma once
// The rigid-pavement branch: traffic from a slab thickness, or the slab
// thickness on the 0.1-inch grid that carries a traffic, rounded up to the
// half inch.

#include <optional>

#include "design_sheet.h"

namespace viandor {

// Runs after the common checks of Calculate have set Zr, So, PSIi and PSIf.
void RigidBranch(DesignSheet& sheet, const WarningBox& warningBox);

// W18 that a slab of thickness D carries, with the working values of the sheet.
double RigidW18(const DesignSheet& sheet, double D);

// The search and the half-inch rounding. Leaves the last trial in sheet.W
// and the count in sheet.Trials. Nothing when the traffic leaves the double
// range or the search finds no thickness within its bound, which only
// serviceability values far off the usual 0 to 5 scale cause.
std::optional<double> RigidD(DesignSheet& sheet, double W18);

// Rounds a searched thickness up to the half inch; a whole number goes up by 0.5.
double RoundUpToHalfInch(double D);

} // namespace viandor
