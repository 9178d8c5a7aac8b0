// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/design_session.h"

#include "engine/modes.h"

#include <utility>

namespace viandor {

DesignSession::DesignSession(std::string decimalMark) {
    sheet.DecimalMark = std::move(decimalMark);
}

// Copies each input text box, the reliability combo's text and both options of every group from
// the controls into the sheet. Every operation below calls it first, so it runs on what the face
// shows now.
void DesignSession::TakeIn(const ControlReader& controls) {
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input)
            sheet.Texts.*text.Member = controls.TextOf(text.Name);
    sheet.Texts.*ReliabilityCombo.Text = controls.TextOf(ReliabilityCombo.Name);
    for (const OptionGroupBinding& group : OptionGroups)
        group.Take(sheet,
                   {controls.Selected(group.Members[0]), controls.Selected(group.Members[1])});
}

void DesignSession::StartUp() {
    // The decimal mark is moved out before the sheet is replaced by a default one and moved back
    // after, so a fresh start keeps the user's regional mark; the keeper then forgets, so no
    // earlier calculation can be recorded.
    std::string mark = std::move(sheet.DecimalMark);
    sheet = DesignSheet{};
    sheet.DecimalMark = std::move(mark);
    viandor::StartUp(sheet);
    keeper.Forget();
}

void DesignSession::Choose(const ControlReader& controls, const OptionGroupBinding& group) {
    // Taken in before the click, so the click acts on the current typing and selections.
    TakeIn(controls);
    group.Click(sheet);
}

void DesignSession::Resume(const ControlReader& controls) {
    TakeIn(controls);
    // Runs each group's click in the order of OptionGroups, as if the user had clicked every
    // choice.
    for (const OptionGroupBinding& group : OptionGroups)
        group.Click(sheet);
}

CalculateOutcome DesignSession::Calculate(const ControlReader& controls, const WarningBox& box) {
    TakeIn(controls);
    return CalculateCommand(sheet, keeper, box);
}

DesignRecord DesignSession::Record(const ControlReader& controls) {
    TakeIn(controls);
    return keeper.Record(sheet);
}

SessionView DesignSession::RecordedView(const ControlReader& controls) {
    // RecordedSheet takes in the controls first, so the record's own sheet is what gets drawn.
    return DrawnView(RecordedSheet(controls));
}

const DesignSheet& DesignSession::RecordedSheet(const ControlReader& controls) {
    TakeIn(controls);
    return keeper.Recorded(sheet);
}

} // namespace viandor
