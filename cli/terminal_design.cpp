// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/terminal_design.h"

#include "cli/typed_controls.h"
#include "layout/binding.h"
#include "layout/design_session.h"

#include <utility>

namespace viandor::cli {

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
    CalculateOutcome outcome = session.Calculate(typed);
    if (outcome.Refused) {
        answer.Refusal = std::move(outcome.Text);
        return answer;
    }
    // A terminal draws nothing: what the result box and the observation line
    // would show is read from the sheet through their bindings.
    answer.Result = session.Sheet().Texts.*ResultText.Member;
    answer.Observation = session.Sheet().Texts.*ObservationText.Member;
    if (withRecord)
        answer.Record = session.Record(typed);
    return answer;
}

} // namespace viandor::cli
