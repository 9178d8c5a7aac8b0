#pragma once
// The flexible-pavement branch: traffic from a structural number, or the
// smallest structural number on the 0.01 grid that carries a traffic.

#include "design_sheet.h"

namespace viandor {

// Runs after the common checks of Calculate have set Zr, So, PSIi and PSIf.
void FlexibleBranch(DesignSheet& sheet, const WarningBox& warningBox);

// W18 that SN carries, with Zr, So, PSIi, PSIf and Mr from the sheet.
double FlexibleW18(const DesignSheet& sheet, double SN);

// The search; leaves the last trial in sheet.W and the count in sheet.Trials.
double FlexibleSN(DesignSheet& sheet, double W18);

} // namespace viandor
