// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sheets filled as a user would fill the window, the working values the
// equations read from such texts, and a warning box that records what it was
// asked to show.

#include "engine/design_sheet.h"
#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "engine/rigid.h"
#include "tests/worked_examples.h"

#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::testing {

struct RecordingBox {
    std::vector<std::string> Texts;
    std::vector<std::string> Titles;

    WarningBox Box() {
        return [this](std::string_view text, std::string_view title) {
            Texts.emplace_back(text);
            Titles.emplace_back(title);
        };
    }
};

inline void FillCommon(DesignSheet& sheet, const CommonInputs& common) {
    sheet.Texts.Reliability = common.Reliability;
    sheet.Texts.So = common.So;
    sheet.Texts.PSIi = common.PSIi;
    sheet.Texts.PSIf = common.PSIf;
}

inline DesignSheet FlexibleSheet(const CommonInputs& common, std::string Mr, std::string input,
                                 bool traffic) {
    DesignSheet sheet;
    FillCommon(sheet, common);
    sheet.Texts.Subgrade = std::move(Mr);
    sheet.Texts.AnalysisInput = std::move(input);
    sheet.Pavement = PavementType::Flexible;
    sheet.Analysis = traffic ? AnalysisType::Traffic : AnalysisType::Design;
    return sheet;
}

inline DesignSheet RigidSheet(const CommonInputs& common, const MaterialInputs& rigid,
                              std::string input, bool traffic) {
    DesignSheet sheet;
    FillCommon(sheet, common);
    sheet.Texts.Subgrade = rigid.k;
    sheet.Texts.Ec = rigid.Ec;
    sheet.Texts.Sc = rigid.Sc;
    sheet.Texts.J = rigid.J;
    sheet.Texts.Cd = rigid.Cd;
    sheet.Texts.AnalysisInput = std::move(input);
    sheet.Pavement = PavementType::Rigid;
    sheet.Analysis = traffic ? AnalysisType::Traffic : AnalysisType::Design;
    return sheet;
}

// The example's design run (W18 typed) or traffic run (SN or D typed).
inline DesignSheet ExampleSheet(const WorkedExample& example, bool traffic) {
    const std::string& input = traffic ? example.Slab : example.W18;
    return example.Rigid ? RigidSheet(example.Common, example.Materials, input, traffic)
                         : FlexibleSheet(example.Common, example.Mr, input, traffic);
}

// The working values the checks would read from these texts.
inline FlexibleValues FlexibleValuesOf(const CommonInputs& common, std::string_view Mr) {
    return {LookupReliability(common.Reliability).value(), ReadNumber(common.So),
            ReadNumber(common.PSIi), ReadNumber(common.PSIf), ReadNumber(Mr)};
}

inline RigidValues RigidValuesOf(const CommonInputs& common, const MaterialInputs& rigid) {
    return {LookupReliability(common.Reliability).value(),
            ReadNumber(common.So),
            ReadNumber(common.PSIi),
            ReadNumber(common.PSIf),
            ReadNumber(rigid.Ec),
            ReadNumber(rigid.Sc),
            ReadNumber(rigid.k),
            ReadNumber(rigid.J),
            ReadNumber(rigid.Cd)};
}

inline FlexibleValues FlexibleValuesOf(const WorkedExample& example) {
    return FlexibleValuesOf(example.Common, example.Mr);
}

inline RigidValues RigidValuesOf(const WorkedExample& example) {
    return RigidValuesOf(example.Common, example.Materials);
}

// A traffic as a user could type it to hit a computed one exactly: 17
// significant digits read back as the very same double.
inline std::string ExactText(double value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(17);
    out << value;
    return out.str();
}

} // namespace viandor::testing
