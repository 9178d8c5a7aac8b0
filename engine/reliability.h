// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reliability levels the list offers, each with the standard normal
// deviate its design uses.

#include <array>
#include <optional>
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

} // namespace viandor
