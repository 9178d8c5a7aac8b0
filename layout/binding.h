// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one contract between the design sheet and the window's controls, for
// every face: which sheet member each text box shows and whether the user
// types it or the calculation writes it, the reliability combo, the two
// option groups with the operation a click runs, and the two buttons. A face
// copies the inputs in and redraws every binding out by walking these
// tables; it spells no control name of its own.

#include "engine/calculate.h"
#include "engine/design_sheet.h"
#include "engine/modes.h"
#include "layout/mode_view.h"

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
    std::string SheetTexts::*Member;
    Direction Way = Direction::Input;
    // The quantity the box holds where the mode says which: the analysis
    // input and the result.
    Quantity ViewState::*Holds = nullptr;
};

// The result box and the observation line, named apart because a face gives
// the result its own look and a record reads both.
inline constexpr TextBinding ResultText{"Text6", &SheetTexts::Result, Direction::Output,
                                        &ViewState::Result};
inline constexpr TextBinding ObservationText{"Label12", &SheetTexts::Observation,
                                             Direction::Output};

inline constexpr std::array<TextBinding, 11> TextBindings{{
    {"Text1", &SheetTexts::Ec},
    {"Text2", &SheetTexts::So},
    {"Text3", &SheetTexts::PSIi},
    {"Text4", &SheetTexts::PSIf},
    {"Text5", &SheetTexts::Subgrade},
    {"Text7", &SheetTexts::AnalysisInput, Direction::Input, &ViewState::AnalysisInput},
    {"Text8", &SheetTexts::Sc},
    {"Text9", &SheetTexts::J},
    {"Text10", &SheetTexts::Cd},
    ResultText,
    ObservationText,
}};

// The reliability combo: its text is an input, its list is what start-up fills.
struct ComboBinding {
    std::string_view Name;
    std::string SheetTexts::*Text;
    std::vector<std::string> ViewState::*List;
};

inline constexpr ComboBinding ReliabilityCombo{"Combo1", &SheetTexts::Reliability,
                                               &ViewState::ReliabilityList};

// Which member of a two-option group shows selected; neither before a choice.
using Selection = std::array<bool, 2>;

// An option group: its two members, the sheet's choice they show (Selected)
// or take from the controls (Take), and the operation a member runs when it
// becomes selected.
struct OptionGroupBinding {
    std::string_view Name; // the group, as the web page's inputs name it
    std::string_view Frame;
    std::array<std::string_view, 2> Members;
    Selection (*Selected)(const DesignSheet&);
    void (*Take)(DesignSheet&, Selection);
    void (*Click)(DesignSheet&);
};

Selection PavementSelection(const DesignSheet& sheet);
void TakePavement(DesignSheet& sheet, Selection selection);
Selection AnalysisSelection(const DesignSheet& sheet);
void TakeAnalysis(DesignSheet& sheet, Selection selection);

inline constexpr std::array<OptionGroupBinding, 2> OptionGroups{{
    {"Option1",
     "Frame1",
     {"Option1_0", "Option1_1"},
     &PavementSelection,
     &TakePavement,
     &PavementChosen},
    {"Option2",
     "Frame5",
     {"Option2_0", "Option2_1"},
     &AnalysisSelection,
     &TakeAnalysis,
     &AnalysisChosen},
}};

inline constexpr const OptionGroupBinding& PavementGroup = OptionGroups[0];
inline constexpr const OptionGroupBinding& AnalysisGroup = OptionGroups[1];

// A push button and the operation it runs on the sheet: "Calcular" the
// calculation (a face runs it through layout/calculate_command.h, which
// keeps the record too); "Salir" none, since nothing is kept: the face ends,
// or starts afresh where it cannot close.
struct ButtonBinding {
    std::string_view Name;
    void (*Run)(DesignSheet&, const WarningBox&) = nullptr;
};

inline constexpr ButtonBinding CalculateButton{"Command1", &Calculate};
inline constexpr ButtonBinding ExitButton{"Command2"};

// Where the focus is when the window opens: the first control that can take it.
inline constexpr std::string_view FirstFocus = PavementGroup.Members[0];

// How the mode shows an input only a rigid pavement reads; nullptr for an
// input every mode reads and for the outputs.
const FieldState* RigidStateOf(const ViewState& view, const TextBinding& text);

// The option group of that name, or nullptr.
const OptionGroupBinding* FindOptionGroup(std::string_view name);

} // namespace viandor
