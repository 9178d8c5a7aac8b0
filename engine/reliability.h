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
    double Percent;         // the level in percent, which the label begins with
    double Zr;              // standard normal deviate
};

// In list order. The labels always use "." whatever the regional settings.
inline constexpr std::array<ReliabilityRow, 18> ReliabilityTable{{
    {"50 %  Zr=-0.000", 50, 0.000},
    {"60 %  Zr=-0.253", 60, -0.253},
    {"70 %  Zr=-0.524", 70, -0.524},
    {"75 %  Zr=-0.674", 75, -0.674},
    {"80 %  Zr=-0.841", 80, -0.841},
    {"85 %  Zr=-1.037", 85, -1.037},
    {"90 %  Zr=-1.282", 90, -1.282},
    {"91 %  Zr=-1.340", 91, -1.340},
    {"92 %  Zr=-1.405", 92, -1.405},
    {"93 %  Zr=-1.476", 93, -1.476},
    {"94 %  Zr=-1.555", 94, -1.555},
    {"95 %  Zr=-1.645", 95, -1.645},
    {"96 %  Zr=-1.751", 96, -1.751},
    {"97 %  Zr=-1.881", 97, -1.881},
    {"98 %  Zr=-2.054", 98, -2.054},
    {"99 %  Zr=-2.327", 99, -2.327},
    {"99.9 %  Zr=-3.090", 99.9, -3.090},
    {"99.99 %  Zr=-3.750", 99.99, -3.750},
}};

// The row whose label equals `label` exactly (no trimming, case and blanks
// count), or nullptr.
const ReliabilityRow* FindReliability(std::string_view label);

// The deviate of that row, or nothing.
std::optional<double> LookupReliability(std::string_view label);

} // namespace viandor
