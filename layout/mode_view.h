// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window shows of the chosen pavement and analysis: the captions
// that change with them, the quantities the analysis input and the result
// hold, how the inputs only a rigid pavement reads are shown, and the
// reliability list. A pure function of the sheet's choices.

#include "engine/design_sheet.h"
#include "engine/numbers.h"

#include <array>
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

// A quantity the analysis reads or writes: its symbol, its unit (empty for
// none), its number once a calculation has shown it, and the pattern the
// result box writes it with.
struct Quantity {
    std::string_view Symbol, Unit;
    double (*Value)(const DesignSheet&) = nullptr;
    NumberPattern Pattern = NumberPattern::Plain;
};

// The captions a mode sets, by the controls that show them, and the inputs'
// states.
struct ViewState {
    std::string Frame4, Label4, Label5, Label7, Label6, Frame6;
    std::array<std::string, 2> Option2; // the analysis options' captions
    Quantity AnalysisInput, Result;     // what Label7 and Label6 name
    FieldState RigidInput;              // Ec, Sc, J and Cd alike
    std::vector<std::string> ReliabilityList;
};

extern const Quantity StructuralNumber, Traffic, SlabThickness;

// The view of the sheet's pavement and analysis. With no pavement chosen the
// rigid column shows, with no analysis the traffic row, as the options'
// first click would leave them.
ViewState ViewOf(const DesignSheet& sheet);

// The texts only a rigid pavement reads: Ec, Sc, J and Cd.
inline constexpr std::array<std::string SheetTexts::*, 4> RigidInputs{
    &SheetTexts::Ec, &SheetTexts::Sc, &SheetTexts::J, &SheetTexts::Cd};

} // namespace viandor
