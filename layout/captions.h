// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each control shows of the design sheet, by control name, for every
// face of the window: the captions the mode operations set, the bound input
// texts, and the name and description a screen reader gives each input.

#include "engine/design_sheet.h"
#include "layout/control_table.h"

#include <span>
#include <string>
#include <string_view>

namespace viandor {

// An input text box and the sheet's member that holds its text.
struct BoundText {
    std::string_view Name;
    std::string DesignSheet::*Member;
};

inline constexpr BoundText BoundTexts[] = {
    {"Text1", &DesignSheet::Text1},   {"Text2", &DesignSheet::Text2},
    {"Text3", &DesignSheet::Text3},   {"Text4", &DesignSheet::Text4},
    {"Text5", &DesignSheet::Text5},   {"Text7", &DesignSheet::Text7},
    {"Text8", &DesignSheet::Text8},   {"Text9", &DesignSheet::Text9},
    {"Text10", &DesignSheet::Text10},
};

// The controls whose captions the mode operations set.
std::span<const std::string_view> DynamicCaptionNames();

// A control's caption now: the mode's where the mode sets it, else the
// design-time text of the layout table; empty for an unknown name.
std::string_view CaptionOf(const ViewState& view, std::string_view name);

// The row of the layout table named `name`, or nullptr.
const ControlRow* FindControl(std::string_view name);

struct SpokenTexts {
    std::string Name, Description;
};

// Whether a screen reader gets a name of the program's own for this control
// (an input named by its caption or a fixed spoken name).
bool HasSpokenTexts(const ControlRow& row);

// The unit of the number typed into an input: the caption of the label that
// shows it where the mode sets it, else fixed; empty for none.
std::string_view UnitOf(const ViewState& view, const ControlRow& row);

// An input's name is the caption beside it (or its fixed spoken name); its
// description is its frame's caption and its unit: "Unidad: psi".
SpokenTexts SpokenTextsOf(const ViewState& view, const ControlRow& row);

} // namespace viandor
