// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/binding.h"

namespace viandor {

// Matches by member pointer rather than by control name, so every input listed in RigidInputs gets
// the one shared RigidInput state.
const FieldState* RigidStateOf(const ViewState& view, const TextBinding& text) {
    for (std::string SheetTexts::*input : RigidInputs)
        if (input == text.Member)
            return &view.RigidInput;
    return nullptr;
}

namespace {

// A choice equal to neither option, such as None, gives {false, false}, so neither member shows
// selected.
template <class Choice>
Selection SelectionOf(Choice chosen, Choice first, Choice second) {
    return {chosen == first, chosen == second};
}

// The first member wins when both flags are set; with neither set the result is `none`.
template <class Choice>
Choice ChoiceOf(Selection selection, Choice first, Choice second, Choice none) {
    return selection[0] ? first : selection[1] ? second : none;
}

} // namespace

// Flexible maps to member 0 and Rigid to member 1, the order of the group's Members.
Selection PavementSelection(const DesignSheet& sheet) {
    return SelectionOf(sheet.Pavement, PavementType::Flexible, PavementType::Rigid);
}

void TakePavement(DesignSheet& sheet, Selection selection) {
    sheet.Pavement =
        ChoiceOf(selection, PavementType::Flexible, PavementType::Rigid, PavementType::None);
}

Selection AnalysisSelection(const DesignSheet& sheet) {
    return SelectionOf(sheet.Analysis, AnalysisType::Design, AnalysisType::Traffic);
}

void TakeAnalysis(DesignSheet& sheet, Selection selection) {
    sheet.Analysis =
        ChoiceOf(selection, AnalysisType::Design, AnalysisType::Traffic, AnalysisType::None);
}

// A linear search; an unknown name gives nullptr.
const OptionGroupBinding* FindOptionGroup(std::string_view name) {
    for (const OptionGroupBinding& group : OptionGroups)
        if (group.Name == name)
            return &group;
    return nullptr;
}

} // namespace viandor
