// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/terminal_design.h"

#include "cli/typed_controls.h"
#include "layout/binding.h"
#include "layout/design_session.h"
#include "layout/session_view.h"

#include <utility>

namespace viandor::cli {
namespace {

std::string Shown(const SessionView& view, std::string_view control) {
    for (const auto& [name, text] : view.Texts)
        if (name == control)
            return text;
    return {};
}

} // namespace

DesignAnswer RunDesign(const DesignInputs& inputs, std::string_view decimalMark, bool withRecord) {
    DesignAnswer answer;
    auto controls = ControlsFor(inputs);
    if (auto* why = std::get_if<std::string>(&controls)) {
        answer.Unusable = std::move(*why);
        return answer;
    }
    const TypedControls& typed = std::get<TypedControls>(controls);
    // A new session is the window just opened; its start-up's choices are
    // then the typed ones, clicked as the window's would be.
    DesignSession session{std::string(decimalMark)};
    session.Resume(typed);
    Calculated calculated = session.Calculate(typed);
    if (calculated.Outcome.Refused) {
        answer.Refusal = std::move(calculated.Outcome.Text);
        return answer;
    }
    answer.Result = Shown(calculated.View, ResultText.Name);
    answer.Observation = Shown(calculated.View, ObservationText.Name);
    if (withRecord)
        answer.Record = session.Record(typed);
    return answer;
}

} // namespace viandor::cli
