// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/session_view.h"

#include "layout/control_table.h"
#include "layout/mode_view.h"

namespace viandor {

// Collects, by control name, everything the window shows for a sheet: each bound text, the
// captions, the rigid-only field states, the spoken texts, each option group's selection and the
// reliability list. The mode is derived once from the sheet, and every mode-dependent entry reads
// that one value.
SessionView DrawnView(const DesignSheet& sheet) {
    const ViewState mode = ViewOf(sheet);
    SessionView view;
    for (const TextBinding& text : TextBindings) {
        view.Texts.emplace_back(text.Name, sheet.Texts.*text.Member);
        // Only bindings for which RigidStateOf yields a state get a Fields entry; the text itself
        // is listed either way.
        if (const FieldState* state = RigidStateOf(mode, text))
            view.Fields.emplace_back(text.Name, *state);
    }
    view.Texts.emplace_back(ReliabilityCombo.Name, sheet.Texts.*ReliabilityCombo.Text);
    for (std::string_view name : DynamicCaptionNames())
        view.Captions.emplace_back(name, std::string(CaptionOf(mode, name)));
    for (const ControlRow& row : ControlTable)
        if (HasSpokenTexts(row))
            view.Spoken.emplace_back(row.Name, SpokenTextsOf(mode, row));
    for (const OptionGroupBinding& group : OptionGroups)
        view.Groups.emplace_back(group.Name, group.Selected(sheet));
    view.ReliabilityList = mode.*ReliabilityCombo.List;
    return view;
}

} // namespace viandor
