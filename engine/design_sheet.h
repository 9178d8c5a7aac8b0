// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's state held apart from any toolkit: what the user typed and
// selected, what the calculation wrote, what the mode captions show, and the
// working values of the last calculation.

#include "engine/numbers.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace viandor {

// The two desktop colours an input's background can take; the window maps
// them to the desktop's own.
enum class SystemColor { ButtonFace, WindowBackground };

struct FieldState {
    bool Enabled = true;
    bool TabStop = true;
    SystemColor BackColor = SystemColor::WindowBackground;
};

struct DesignSheet;

// A quantity the analysis reads or writes, as a mode names it: its symbol,
// its unit (empty for none), its number once a calculation has shown it, and
// the pattern the result box writes it with.
struct Quantity {
    std::string_view Symbol, Unit;
    double (*Value)(const DesignSheet&) = nullptr;
    NumberPattern Pattern = NumberPattern::Plain;
};

// What the mode operations set and the window shows; never read by the
// calculation.
struct ViewState {
    std::string Frame4, Label4, Label5, Label6, Label7, Frame6;
    Quantity Text7, Text6; // what the analysis input and the result hold (Label7, Label6 name them)
    std::array<std::string, 2> Option2{"", "Calcular W18"}; // option captions
    FieldState Text1, Text8, Text9, Text10;                 // the rigid inputs
    std::vector<std::string> Combo1;                        // the reliability list
};

// The members bear the names of the window's controls that show them, the
// form's own names since its design.
struct DesignSheet {
    // Input texts, exactly as the user left them.
    std::string Combo1 = "Reliability (R)"; // the reliability level, a label of the list
    std::string Text2;                      // overall standard deviation So
    std::string Text3;                      // initial serviceability PSIi
    std::string Text4;                      // terminal serviceability PSIf
    std::string Text5;  // subgrade: resilient modulus Mr (psi) or reaction modulus k (pci)
    std::string Text1;  // concrete elastic modulus Ec (psi), rigid only
    std::string Text8;  // concrete modulus of rupture Sc (psi), rigid only
    std::string Text9;  // load transfer coefficient J, rigid only
    std::string Text10; // drainage coefficient Cd, rigid only
    std::string Text7;  // the analysis input: W18 (ESAL) to design for, or the SN / D (plg) to rate

    // Option groups: [0] flexible / design, [1] rigid / traffic.
    std::array<bool, 2> Option1{}; // the pavement
    std::array<bool, 2> Option2{}; // the analysis

    // Outputs of the calculation.
    std::string Text6;   // the result: SN, D (plg) or W18 (ESAL), as the mode says
    std::string Label12; // the observation line: empty, or one warning

    ViewState View;

    // The decimal mark of the user's regional settings (UTF-8), written into
    // results; fields are read with either mark.
    std::string DecimalMark = ".";

    // Working values, overwritten by each calculation as far as it gets.
    double Zr = 0;
    bool Zrgo = false;
    double So = 0, PSIi = 0, PSIf = 0, Mr = 0, SN = 0, W18 = 0, W = 0;
    double D = 0, Ec = 0, Sc = 0, k = 0, J = 0, Cd = 0;
    int Trials = 0; // grid values the last search visited, the stopping one included
};

// The four inputs only a rigid pavement reads (Ec, Sc, J, Cd): their texts
// and how the mode shows them.
struct RigidInput {
    std::string DesignSheet::*Text;
    FieldState ViewState::*State;
};

inline constexpr RigidInput RigidInputs[] = {
    {&DesignSheet::Text1, &ViewState::Text1},
    {&DesignSheet::Text8, &ViewState::Text8},
    {&DesignSheet::Text9, &ViewState::Text9},
    {&DesignSheet::Text10, &ViewState::Text10},
};

// Selects member `index` of an option group and clears the other.
inline void Select(std::array<bool, 2>& group, int index) {
    group[0] = index == 0;
    group[1] = index == 1;
}

// The modal warning box the window supplies; returns when dismissed.
using WarningBox = std::function<void(std::string_view text, std::string_view title)>;

inline constexpr std::string_view WarningTitle = "Viandor Error";

} // namespace viandor
