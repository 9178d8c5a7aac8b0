// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A design as the engineer left it, apart from any toolkit: the texts typed
// and the choices made, what the calculation wrote, and the working values of
// the last calculation. How a face shows it is the layout's business.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace viandor {

enum class PavementType { None, Flexible, Rigid };

// Design: the SN or slab D that a traffic needs; Traffic: the W18 that a
// given SN or D carries.
enum class AnalysisType { None, Design, Traffic };

// What the fields hold, as text: typed by the user, exactly as left, or
// written by the calculation.
struct SheetTexts {
    std::string Reliability = "Reliability (R)"; // the reliability level, a label of the list
    std::string So;                              // overall standard deviation
    std::string PSIi, PSIf;                      // initial and terminal serviceability
    std::string Subgrade; // resilient modulus Mr (psi), flexible; reaction modulus k (pci), rigid
    std::string Ec, Sc;   // the concrete's elastic modulus and modulus of rupture (psi), rigid only
    std::string J, Cd;    // load transfer and drainage coefficients, rigid only
    std::string AnalysisInput; // W18 (ESAL) to design for, or the SN / D (plg) to rate

    std::string Result;      // SN, D (plg) or W18 (ESAL), as the analysis says
    std::string Observation; // empty, or one warning
};

struct DesignSheet {
    SheetTexts Texts;
    PavementType Pavement = PavementType::None;
    AnalysisType Analysis = AnalysisType::None;

    // The decimal mark of the user's regional settings (UTF-8), written into
    // results; fields are read with either mark.
    std::string DecimalMark = ".";

    // Working values, overwritten by each calculation as far as it gets.
    double Zr = 0;
    double So = 0, PSIi = 0, PSIf = 0, Mr = 0, SN = 0, W18 = 0;
    double D = 0, Ec = 0, Sc = 0, k = 0, J = 0, Cd = 0;
    // Where the last design search stopped: the grid value it stopped at and
    // the traffic there, the grid value it rose from (none where it stopped
    // at its first trial or at the foot of the rigid curve's falling branch),
    // and how many grid values it tried, the stopping one included.
    double LastTrial = 0, W = 0;
    std::optional<double> TrialBefore;
    int Trials = 0;

    bool Flexible() const { return Pavement == PavementType::Flexible; }
    bool Rigid() const { return Pavement == PavementType::Rigid; }
    bool Designing() const { return Analysis == AnalysisType::Design; }
    bool RatingTraffic() const { return Analysis == AnalysisType::Traffic; }
};

// The modal warning box a face supplies; returns when dismissed.
using WarningBox = std::function<void(std::string_view text, std::string_view title)>;

inline constexpr std::string_view WarningTitle = "Viandor Error";

} // namespace viandor
