// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The flexible-pavement branch: traffic from a structural number, or the
// smallest structural number on the 0.01 grid that carries a traffic.

#include "engine/design_sheet.h"

namespace viandor {

// The working values the flexible equation reads, once checked.
struct FlexibleValues {
    double Zr, So, PSIi, PSIf, Mr;
};

// Where a search stopped: the grid value found, the traffic it carries and
// how many grid values were tried, the stopping one included.
struct FlexibleSearch {
    double SN, W;
    int Trials;
};

// Runs after the common checks of Calculate have set Zr, So, PSIi and PSIf.
void FlexibleBranch(DesignSheet& sheet, const WarningBox& warningBox);

// W18 that SN carries.
double FlexibleW18(const FlexibleValues& values, double SN);

// The smallest grid value whose traffic reaches W18.
FlexibleSearch FlexibleSN(const FlexibleValues& values, double W18);

} // namespace viandor
