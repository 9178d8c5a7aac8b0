// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one contract between the design sheet and the window's controls, for
// every face: which sheet member each text box shows and whether the user
// types it or the calculation writes it, the reliability combo, and the two
// option groups with the operation a click runs. A face copies the inputs
// in and redraws every binding out by walking these tables; it spells no
// control name of its own.

#include "engine/design_sheet.h"
#include "engine/modes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace viandor {

enum class Direction {
    Input,  // typed by the user, copied into the sheet before every operation
    Output, // written by the calculation, only shown
};

struct TextBinding {
    std::string_view Name; // the control, a text box or the observation label
    std::string DesignSheet::*Member;
    Direction Way = Direction::Input;
};

// The result box and the observation line, named apart because a face gives
// the result its own look and a record reads both.
inline constexpr TextBinding ResultText{"Text6", &DesignSheet::Text6, Direction::Output};
inline constexpr TextBinding ObservationText{"Label12", &DesignSheet::Label12, Direction::Output};

inline constexpr std::array<TextBinding, 11> TextBindings{{
    {"Text1", &DesignSheet::Text1},
    {"Text2", &DesignSheet::Text2},
    {"Text3", &DesignSheet::Text3},
    {"Text4", &DesignSheet::Text4},
    {"Text5", &DesignSheet::Text5},
    {"Text7", &DesignSheet::Text7},
    {"Text8", &DesignSheet::Text8},
    {"Text9", &DesignSheet::Text9},
    {"Text10", &DesignSheet::Text10},
    ResultText,
    ObservationText,
}};

// The reliability combo: its text is an input, its list is what start-up fills.
struct ComboBinding {
    std::string_view Name;
    std::string DesignSheet::*Text;
    std::vector<std::string> ViewState::*List;
};

inline constexpr ComboBinding ReliabilityCombo{"Combo1", &DesignSheet::Combo1, &ViewState::Combo1};

// An option group: its two members, the sheet's selection they show, and the
// operation a member runs when it becomes selected.
struct OptionGroupBinding {
    std::string_view Name; // the group, as the web page's inputs name it
    std::string_view Frame;
    std::array<std::string_view, 2> Members;
    std::array<bool, 2> DesignSheet::*Selection;
    void (*Click)(DesignSheet&);
};

inline constexpr std::array<OptionGroupBinding, 2> OptionGroups{{
    {"Option1", "Frame1", {"Option1_0", "Option1_1"}, &DesignSheet::Option1, &PavementTypeClick},
    {"Option2", "Frame5", {"Option2_0", "Option2_1"}, &DesignSheet::Option2, &AnalysisTypeClick},
}};

inline constexpr const OptionGroupBinding& PavementGroup = OptionGroups[0];
inline constexpr const OptionGroupBinding& AnalysisGroup = OptionGroups[1];

// Where the focus is when the window opens: the first control that can take it.
inline constexpr std::string_view FirstFocus = PavementGroup.Members[0];

// The two push buttons: "Calcular" runs the calculation, "Salir" the exit.
inline constexpr std::string_view CalculateButton = "Command1";
inline constexpr std::string_view ExitButton = "Command2";

// How the mode shows an input only a rigid pavement reads; nullptr for an
// input every mode reads and for the outputs.
const FieldState* RigidStateOf(const ViewState& view, const TextBinding& text);

// The option group of that name, or nullptr.
const OptionGroupBinding* FindOptionGroup(std::string_view name);

} // namespace viandor
