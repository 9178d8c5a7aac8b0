// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each control shows of the design sheet, by control name, for every
// face of the window: the captions the mode operations set, and the name and
// description a screen reader gives each input.

#include "engine/design_sheet.h"
#include "layout/control_table.h"
#include "layout/mode_view.h"

#include <span>
#include <string>
#include <string_view>

namespace viandor {

// The controls whose captions the mode operations set.
std::span<const std::string_view> DynamicCaptionNames();

// A control's caption now: the mode's where the mode sets it, else the
// design-time text of the layout table; empty for an unknown name.
std::string_view CaptionOf(const ViewState& view, std::string_view name);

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
