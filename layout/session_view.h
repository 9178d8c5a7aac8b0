// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything the window's controls show of a design, by control name: what a
// face draws after every operation, whatever its toolkit.

#include "engine/design_sheet.h"
#include "layout/binding.h"
#include "layout/captions.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace viandor {

template <class T>
using ByControl = std::vector<std::pair<std::string_view, T>>;

struct SessionView {
    ByControl<std::string> Texts;    // every bound text box and label, and the combo's text
    ByControl<std::string> Captions; // the captions the mode sets
    ByControl<FieldState> Fields;    // the inputs only a rigid pavement reads
    ByControl<SpokenTexts> Spoken;   // what a screen reader names each input
    ByControl<Selection> Groups;     // each option group's selection, by group name
    std::vector<std::string> ReliabilityList;
};

SessionView DrawnView(const DesignSheet& sheet);

} // namespace viandor
