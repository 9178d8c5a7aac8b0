// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The mode operations on a bare sheet, without any widget.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace viandor {
namespace {

using testing::FlexibleDesignCaptions;
using testing::FlexibleTrafficCaptions;
using testing::RigidDesignCaptions;
using testing::RigidTrafficCaptions;

// Texts refers to one of the shared caption tables; RigidInputsOn says whether Ec, Sc, J and Cd
// should be usable.
struct Captions {
    const testing::ModeCaptions& Texts;
    bool RigidInputsOn;
};

// Checks every caption of the mode, then the four rigid-only fields: enabled, tab stops and window
// background in rigid modes, disabled, skipped and button face in flexible ones.
void ExpectCaptions(const DesignSheet& sheet, const Captions& want) {
    const ViewState& v = sheet.View;
    EXPECT_EQ(v.Frame4, want.Texts.Frame4);
    EXPECT_EQ(v.Label4, want.Texts.Label4);
    EXPECT_EQ(v.Label5, want.Texts.Label5);
    EXPECT_EQ(v.Designing(), want.Texts.Option2_0);
    EXPECT_EQ(v.Label7, want.Texts.Label7);
    EXPECT_EQ(v.Label6, want.Texts.Label6);
    EXPECT_EQ(v.Frame6, want.Texts.Frame6);
    // The traffic option's caption is the same in every mode.
    EXPECT_EQ(v.RatingTraffic(), "Calcular W18");
    // Each field is paired with its control name so a failure says which one.
    const std::pair<const char*, const FieldState&> rigidInputs[] = {
        {"Text1", v.Texts.Ec}, {"Text8", v.Texts.Sc}, {"Text9", v.Texts.J}, {"Text10", v.Texts.Cd}};
    for (const auto& [name, field] : rigidInputs) {
        EXPECT_EQ(field.Enabled, want.RigidInputsOn) << name;
        EXPECT_EQ(field.TabStop, want.RigidInputsOn) << name;
        EXPECT_EQ(field.BackColor,
                  want.RigidInputsOn ? SystemColor::WindowBackground : SystemColor::ButtonFace)
            << name;
    }
}

// Only the two rigid modes turn the rigid inputs on.
const Captions FlexibleDesign{FlexibleDesignCaptions, false};
const Captions FlexibleTraffic{FlexibleTrafficCaptions, false};
const Captions RigidDesign{RigidDesignCaptions, true};
const Captions RigidTraffic{RigidTrafficCaptions, true};

TEST(StartUp, LeavesFlexibleDesignWithTheReliabilityListFilled) {
    DesignSheet sheet;
    // Set beforehand to show that StartUp empties the observation.
    sheet.Texts.Observation = "left over";
    StartUp(sheet);

    EXPECT_TRUE(sheet.Flexible());
    EXPECT_FALSE(sheet.Rigid());
    EXPECT_TRUE(sheet.Designing());
    EXPECT_FALSE(sheet.RatingTraffic());
    ExpectCaptions(sheet, FlexibleDesign);
    EXPECT_EQ(sheet.Texts.Observation, "");
    EXPECT_EQ(sheet.Texts.Reliability, "Reliability (R)");
    // Combo1 must hold every reliability label, in the table's order.
    ASSERT_EQ(sheet.View.Combo1.size(), ReliabilityTable.size());
    for (std::size_t i = 0; i < ReliabilityTable.size(); ++i)
        EXPECT_EQ(sheet.View.Combo1[i], ReliabilityTable[i].Label) << "row " << i;
    for (const std::string* text :
         {&sheet.Texts.Ec, &sheet.Texts.So, &sheet.Texts.PSIi, &sheet.Texts.PSIf, &sheet.Texts.Subgrade, &sheet.Texts.Result,
          &sheet.Texts.AnalysisInput, &sheet.Texts.Sc, &sheet.Texts.J, &sheet.Texts.Cd})
        EXPECT_EQ(*text, "");
}

// Calculating right after start-up shows exactly one message, the reliability one, under the
// warning title.
TEST(StartUp, CalculatingAtOnceAsksOnlyForTheReliability) {
    DesignSheet sheet;
    StartUp(sheet);
    std::vector<std::string> shown;
    Calculate(sheet, [&](std::string_view text, std::string_view title) {
        shown.emplace_back(text);
        EXPECT_EQ(title, testing::WarningTitleText);
    });
    EXPECT_EQ(shown, std::vector<std::string>{testing::ReliabilityMessage});
}

// Each case starts from start-up and selects the two groups in turn, the
// pavement first or the analysis first, as a user might click them.
struct SwitchCase {
    const char* Name;
    // Index into Option1: 0 flexible, 1 rigid.
    int Pavement;
    // Index into Option2: 0 design, 1 traffic.
    int Analysis;
    bool PavementFirst;
    const Captions* Want;
};

// Names the case in test output and in the CTest test names, instead of its bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.Name << " (Option1(" << c.Pavement << "), Option2(" << c.Analysis << "), "
        << (c.PavementFirst ? "pavement" : "analysis") << " first)";
}

class ModeSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(ModeSwitch, ShowsTheCaptionsOfTheMode) {
    const SwitchCase& c = GetParam();
    DesignSheet sheet;
    StartUp(sheet);
    if (c.PavementFirst) {
        SelectOption1(sheet, c.Pavement);
        SelectOption2(sheet, c.Analysis);
    } else {
        SelectOption2(sheet, c.Analysis);
        SelectOption1(sheet, c.Pavement);
    }
    ExpectCaptions(sheet, *c.Want);
    // Each group has two members, so 1 - index names the one that must be off.
    EXPECT_TRUE(sheet.Option1[c.Pavement]);
    EXPECT_FALSE(sheet.Option1[1 - c.Pavement]);
    EXPECT_TRUE(sheet.Option2[c.Analysis]);
    EXPECT_FALSE(sheet.Option2[1 - c.Analysis]);
}

// The last two cases select the analysis first and must end with the same captions, so click order
// does not matter.
INSTANTIATE_TEST_SUITE_P(
    FourModes, ModeSwitch,
    ::testing::Values(SwitchCase{"FlexibleDesign", 0, 0, true, &FlexibleDesign},
                      SwitchCase{"FlexibleTraffic", 0, 1, true, &FlexibleTraffic},
                      SwitchCase{"RigidDesign", 1, 0, true, &RigidDesign},
                      SwitchCase{"RigidTraffic", 1, 1, true, &RigidTraffic},
                      SwitchCase{"RigidTrafficAnalysisFirst", 1, 1, false, &RigidTraffic},
                      SwitchCase{"FlexibleTrafficAnalysisFirst", 0, 1, false, &FlexibleTraffic}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.Name; });

// Without StartUp no analysis is selected, and the pavement click still shows the traffic
// captions.
TEST(PavementTypeClick, WithNoAnalysisSelectedShowsTheTrafficRow) {
    DesignSheet sheet;
    sheet.Pavement = PavementType::Flexible;
    PavementTypeClick(sheet);
    ExpectCaptions(sheet, FlexibleTraffic);
}

TEST(AnalysisTypeClick, ChangesOnlyTheAnalysisCaptions) {
    DesignSheet sheet;
    StartUp(sheet);
    // Rigid selected without its pavement click: the analysis click follows
    // the rigid row but leaves the pavement's captions and inputs alone.
    sheet.Pavement = PavementType::Rigid;
    SelectOption2(sheet, 1);
    EXPECT_EQ(sheet.View.Label7, RigidTrafficCaptions.Label7);
    EXPECT_EQ(sheet.View.Label6, RigidTrafficCaptions.Label6);
    EXPECT_EQ(sheet.View.Frame6, RigidTrafficCaptions.Frame6);
    // The design caption and Label4 stay as flexible design left them, and Ec stays disabled.
    EXPECT_EQ(sheet.View.Designing(), FlexibleDesignCaptions.Option2_0);
    EXPECT_EQ(sheet.View.Label4, FlexibleDesignCaptions.Label4);
    EXPECT_FALSE(sheet.View.Text1.Enabled);
}

// A bare sheet has no pavement selected, so selecting an analysis leaves the captions empty.
TEST(AnalysisTypeClick, WithNoPavementSelectedChangesNothing) {
    DesignSheet sheet;
    SelectOption2(sheet, 0);
    EXPECT_EQ(sheet.View.Label7, "");
    EXPECT_EQ(sheet.View.Label6, "");
    EXPECT_EQ(sheet.View.Frame6, "");
}

TEST(ModeSwitch, KeepsEveryTypedText) {
    DesignSheet sheet;
    StartUp(sheet);
    SelectOption1(sheet, 1);
    sheet.Texts.Ec = "5000000";
    sheet.Texts.Sc = "650";
    sheet.Texts.J = "3.2";
    sheet.Texts.Cd = "1.0";
    sheet.Texts.Subgrade = "72";
    sheet.Texts.AnalysisInput = "5100000";
    sheet.Texts.Reliability = "95 %  Zr=-1.645";
    // A full copy, so each typed text can be compared after the mode has switched both ways.
    const DesignSheet before = sheet;

    SelectOption1(sheet, 0);
    ExpectCaptions(sheet, FlexibleDesign);
    SelectOption2(sheet, 1);
    SelectOption1(sheet, 1);
    ExpectCaptions(sheet, RigidTraffic);

    // Member pointers let one loop compare every typed field with the copy.
    for (auto member :
         {&SheetTexts::Ec, &SheetTexts::Subgrade, &SheetTexts::AnalysisInput, &SheetTexts::Sc,
          &SheetTexts::J, &SheetTexts::Cd, &SheetTexts::Reliability})
        EXPECT_EQ(sheet.*member, before.*member);
}

// A result shown under the captions of another mode would read as another
// quantity ("D = 4.98" after an SN of 4.98): either click empties the result
// box and the observation line, whichever member it selects.
TEST(ModeSwitch, EitherClickEmptiesTheResultAndTheObservation) {
    // Each click starts from a fresh start-up sheet with a result, an observation and a typed
    // input.
    const struct {
        const char* Name;
        void (*Select)(DesignSheet&, int);
        int Index;
    } clicks[]{
        {"rigid pavement", SelectOption1, 1},
        {"flexible pavement", SelectOption1, 0},
        {"traffic analysis", SelectOption2, 1},
        {"design analysis", SelectOption2, 0},
    };
    for (const auto& click : clicks) {
        DesignSheet sheet;
        StartUp(sheet);
        sheet.Texts.AnalysisInput = "5100000";
        sheet.Texts.Result = "4.98";
        sheet.Texts.Observation = "ADVERTENCIA";
        click.Select(sheet, click.Index);
        EXPECT_EQ(sheet.Texts.Result, "") << click.Name;
        EXPECT_EQ(sheet.Texts.Observation, "") << click.Name;
        // Only the result and observation are emptied; the typed analysis input survives every
        // click.
        EXPECT_EQ(sheet.Texts.AnalysisInput, "5100000") << click.Name;
    }
}

} // namespace
} // namespace viandor
