// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every face hands a screen reader for each input, worked out from the
// layout table and the mode's captions: the name, the description and the
// unit, in both pavement modes.

#include "engine/modes.h"
#include "layout/captions.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace viandor {
namespace {

using testing::SpokenControl;

ViewState ViewOf(int pavement) {
    DesignSheet sheet;
    StartUp(sheet);
    ChoosePavement(sheet, pavement ? PavementType::Rigid : PavementType::Flexible);
    return viandor::ViewOf(sheet);
}

struct PavementCase {
    const char* Name;
    int Pavement;
    std::span<const SpokenControl> ByPavement;
};

class SpokenTextsOfInputs : public ::testing::TestWithParam<PavementCase> {};

// Each control the layout gives texts of its own is said as expected, and no
// other control of the table is given any.
TEST_P(SpokenTextsOfInputs, AreTheExpectedOnesForEveryInput) {
    const ViewState view = ViewOf(GetParam().Pavement);
    std::set<std::string_view> expected;
    for (const std::span<const SpokenControl> rows :
         {std::span<const SpokenControl>(testing::SpokenInBothModes),
          std::span<const SpokenControl>(testing::SpokenRigidInputs), GetParam().ByPavement}) {
        for (const SpokenControl& want : rows) {
            const ControlRow* row = FindControl(want.Control);
            ASSERT_NE(row, nullptr) << want.Control;
            if (!HasSpokenTexts(*row))
                continue; // an option or a button, named by its own caption
            expected.insert(row->Name);
            const SpokenTexts spoken = SpokenTextsOf(view, *row);
            EXPECT_EQ(spoken.Name, want.Name) << want.Control;
            EXPECT_EQ(spoken.Description, want.Description) << want.Control;
        }
    }
    for (const ControlRow& row : ControlTable)
        EXPECT_EQ(HasSpokenTexts(row), expected.contains(row.Name)) << row.Name;
}

INSTANTIATE_TEST_SUITE_P(BothPavements, SpokenTextsOfInputs,
                         ::testing::Values(PavementCase{"Flexible", 0, testing::SpokenFlexible},
                                           PavementCase{"Rigid", 1, testing::SpokenRigid}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct UnitCase {
    const char* Control;
    int Pavement;
    std::string_view Unit;
};

// A fixed unit, one shown by a caption the mode sets, and none.
TEST(UnitOf, IsTheFixedUnitTheModesCaptionOrNone) {
    const UnitCase cases[] = {
        {"Text1", 0, "psi"},
        {"Text8", 1, "psi"},
        {"Text5", 0, testing::FlexibleDesignCaptions.Label5},
        {"Text5", 1, testing::RigidDesignCaptions.Label5},
        {"Text2", 1, ""},
        {"Text9", 1, ""},
        {"Text7", 0, ""},
        {"Combo1", 0, ""},
    };
    for (const UnitCase& c : cases) {
        const ControlRow* row = FindControl(c.Control);
        ASSERT_NE(row, nullptr) << c.Control;
        EXPECT_EQ(UnitOf(ViewOf(c.Pavement), *row), c.Unit)
            << c.Control << " with pavement " << c.Pavement;
    }
}

} // namespace
} // namespace viandor
