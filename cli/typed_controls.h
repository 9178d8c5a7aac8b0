// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's controls as a design's inputs fill them: the pavement and
// analysis options selected, the reliability combo holding the level's label,
// each text box holding what was typed for its symbol. The session reads
// them as it reads any face's controls (layout/design_session.h).

#include "cli/design_inputs.h"
#include "engine/design_sheet.h"
#include "layout/binding.h"
#include "layout/design_session.h"

#include <string>
#include <string_view>
#include <variant>

namespace viandor::cli {

class TypedControls : public ControlReader {
public:
    std::string TextOf(std::string_view control) const override;
    bool Selected(std::string_view option) const override;

private:
    friend std::variant<TypedControls, std::string> ControlsFor(const DesignInputs& inputs);

    SheetTexts texts;
    Selection pavement{}, analysis{};
};

// The controls `inputs` fill, or why they cannot: a pavement or an analysis
// the window does not offer. The pavement and the analysis default to the
// window's own at start-up: flexible, design.
std::variant<TypedControls, std::string> ControlsFor(const DesignInputs& inputs);

// The reliability combo's text for a level typed as its percentage ("95",
// "99,99", "99.9 %"), or the text as typed where it names no level, for the
// calculation to refuse as the window does.
std::string ReliabilityLabelFor(std::string_view typed);

} // namespace viandor::cli
