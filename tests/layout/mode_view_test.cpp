// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the pavement and the analysis on a bare sheet, and what each mode
// shows, without any widget.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "layout/mode_view.h"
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

// Pairs the caption texts expected in one mode with whether the rigid-only inputs should be
// switched on; it holds a reference, so the testing::ModeCaptions it names must outlive it, as the
// namespace-scope objects below do.
struct Captions {
    const testing::ModeCaptions& Texts;
    bool RigidInputsOn;
};

// Builds the view once and checks every caption against the mode's expectation; the second
// analysis option reads the same in all four modes, so it is checked against one literal. The
// rigid input's enabled state, tab stop and back colour all follow the single flag: window
// background when on, button face when off.
void ExpectCaptions(const DesignSheet& sheet, const Captions& want) {
    const ViewState v = ViewOf(sheet);
    EXPECT_EQ(v.Frame4, want.Texts.Frame4);
    EXPECT_EQ(v.Label4, want.Texts.Label4);
    EXPECT_EQ(v.Label5, want.Texts.Label5);
    EXPECT_EQ(v.Option2[0], want.Texts.Option2_0);
    EXPECT_EQ(v.Label7, want.Texts.Label7);
    EXPECT_EQ(v.Label6, want.Texts.Label6);
    EXPECT_EQ(v.Frame6, want.Texts.Frame6);
    EXPECT_EQ(v.Option2[1], "Calcular W18");
    EXPECT_EQ(v.RigidInput.Enabled, want.RigidInputsOn);
    EXPECT_EQ(v.RigidInput.TabStop, want.RigidInputsOn);
    EXPECT_EQ(v.RigidInput.BackColor,
              want.RigidInputsOn ? SystemColor::WindowBackground : SystemColor::ButtonFace);
}

// Turns an option group's member index into its enum: 0 means flexible or design, and any nonzero
// index means rigid or traffic.
PavementType PavementAt(int index) { return index ? PavementType::Rigid : PavementType::Flexible; }
AnalysisType AnalysisAt(int index) { return index ? AnalysisType::Traffic : AnalysisType::Design; }

// The four modes' expectations; only the two rigid ones turn the rigid inputs on. SwitchCase keeps
// pointers to these, so they live at namespace scope.
const Captions FlexibleDesign{FlexibleDesignCaptions, false};
const Captions FlexibleTraffic{FlexibleTrafficCaptions, false};
const Captions RigidDesign{RigidDesignCaptions, true};
const Captions RigidTraffic{RigidTrafficCaptions, true};

// Start-up must clear text left over from earlier use, as the observation line here shows, and
// must put the placeholder into the reliability text.
TEST(StartUp, LeavesFlexibleDesignWithTheReliabilityListFilled) {
    DesignSheet sheet;
    sheet.Texts.Observation = "left over";
    StartUp(sheet);

    EXPECT_TRUE(sheet.Flexible());
    EXPECT_FALSE(sheet.Rigid());
    EXPECT_TRUE(sheet.Designing());
    EXPECT_FALSE(sheet.RatingTraffic());
    ExpectCaptions(sheet, FlexibleDesign);
    EXPECT_EQ(sheet.Texts.Observation, "");
    EXPECT_EQ(sheet.Texts.Reliability, "Reliability (R)");
    const ViewState view = ViewOf(sheet);
    // Asserted rather than expected, so the loop below never indexes past the end of the shorter
    // list.
    ASSERT_EQ(view.ReliabilityList.size(), ReliabilityTable.size());
    for (std::size_t i = 0; i < ReliabilityTable.size(); ++i)
        EXPECT_EQ(view.ReliabilityList[i], ReliabilityTable[i].Label) << "row " << i;
    for (const std::string* text :
         {&sheet.Texts.Ec, &sheet.Texts.So, &sheet.Texts.PSIi, &sheet.Texts.PSIf,
          &sheet.Texts.Subgrade, &sheet.Texts.Result, &sheet.Texts.AnalysisInput, &sheet.Texts.Sc,
          &sheet.Texts.J, &sheet.Texts.Cd})
        EXPECT_EQ(*text, "");
}

// On a freshly started sheet every input is empty, yet calculating shows exactly one message, the
// reliability one, and always under the warning title.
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
    // Pavement and Analysis are member indices passed through PavementAt and AnalysisAt; Want
    // points at one of the four Captions above.
    const char* Name;
    int Pavement;
    int Analysis;
    bool PavementFirst;
    const Captions* Want;
};

// Names the case in test output and in the CTest test names, instead of its bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.Name << " (pavement " << c.Pavement << ", analysis " << c.Analysis << ", "
        << (c.PavementFirst ? "pavement" : "analysis") << " first)";
}

// The fixture adds nothing; it exists only so that TEST_P can take SwitchCase parameters.
class ModeSwitch : public ::testing::TestWithParam<SwitchCase> {};

// The two calls run in the order the case gives, so the shown captions must depend only on the
// final pair of selections and not on which group was clicked first.
TEST_P(ModeSwitch, ShowsTheCaptionsOfTheMode) {
    const SwitchCase& c = GetParam();
    DesignSheet sheet;
    StartUp(sheet);
    if (c.PavementFirst) {
        ChoosePavement(sheet, PavementAt(c.Pavement));
        ChooseAnalysis(sheet, AnalysisAt(c.Analysis));
    } else {
        ChooseAnalysis(sheet, AnalysisAt(c.Analysis));
        ChoosePavement(sheet, PavementAt(c.Pavement));
    }
    ExpectCaptions(sheet, *c.Want);
    EXPECT_EQ(sheet.Pavement, PavementAt(c.Pavement));
    EXPECT_EQ(sheet.Analysis, AnalysisAt(c.Analysis));
}

// The name generator returns each case's Name, which gtest requires to be unique and made only of
// letters, digits and underscores; the six names here meet that.
INSTANTIATE_TEST_SUITE_P(
    FourModes, ModeSwitch,
    ::testing::Values(SwitchCase{"FlexibleDesign", 0, 0, true, &FlexibleDesign},
                      SwitchCase{"FlexibleTraffic", 0, 1, true, &FlexibleTraffic},
                      SwitchCase{"RigidDesign", 1, 0, true, &RigidDesign},
                      SwitchCase{"RigidTraffic", 1, 1, true, &RigidTraffic},
                      SwitchCase{"RigidTrafficAnalysisFirst", 1, 1, false, &RigidTraffic},
                      SwitchCase{"FlexibleTrafficAnalysisFirst", 0, 1, false, &FlexibleTraffic}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.Name; });

// Texts typed while rigid must survive a trip through flexible design and back to rigid traffic;
// the copy is taken after typing so that it holds them all.
TEST(ModeSwitch, KeepsEveryTypedText) {
    DesignSheet sheet;
    StartUp(sheet);
    ChoosePavement(sheet, PavementType::Rigid);
    sheet.Texts.Ec = "5000000";
    sheet.Texts.Sc = "650";
    sheet.Texts.J = "3.2";
    sheet.Texts.Cd = "1.0";
    sheet.Texts.Subgrade = "72";
    sheet.Texts.AnalysisInput = "5100000";
    sheet.Texts.Reliability = "95 %  Zr=-1.645";
    const DesignSheet before = sheet;

    ChoosePavement(sheet, PavementType::Flexible);
    ExpectCaptions(sheet, FlexibleDesign);
    ChooseAnalysis(sheet, AnalysisType::Traffic);
    ChoosePavement(sheet, PavementType::Rigid);
    ExpectCaptions(sheet, RigidTraffic);

    // Member pointers let one loop compare each kept text between the two sheets.
    for (auto member : {&SheetTexts::Ec, &SheetTexts::Subgrade, &SheetTexts::AnalysisInput,
                        &SheetTexts::Sc, &SheetTexts::J, &SheetTexts::Cd, &SheetTexts::Reliability})
        EXPECT_EQ(sheet.Texts.*member, before.Texts.*member);
}

// A result shown under the captions of another mode would read as another
// quantity ("D = 4.98" after an SN of 4.98): either click empties the result
// box and the observation line, whichever member it selects.
TEST(ModeSwitch, EitherClickEmptiesTheResultAndTheObservation) {
    // Each click is a lambda without captures, which converts to the plain function pointer held
    // in Select.
    const struct {
        const char* Name;
        void (*Select)(DesignSheet&);
    } clicks[]{
        {"rigid pavement", [](DesignSheet& s) { ChoosePavement(s, PavementType::Rigid); }},
        {"flexible pavement", [](DesignSheet& s) { ChoosePavement(s, PavementType::Flexible); }},
        {"traffic analysis", [](DesignSheet& s) { ChooseAnalysis(s, AnalysisType::Traffic); }},
        {"design analysis", [](DesignSheet& s) { ChooseAnalysis(s, AnalysisType::Design); }},
    };
    // A fresh sheet for each click keeps one click's clearing from hiding another's failure. The
    // design click selects what start-up already selected, so it also checks that clearing happens
    // without any change of mode, while the analysis input must keep its text.
    for (const auto& click : clicks) {
        DesignSheet sheet;
        StartUp(sheet);
        sheet.Texts.AnalysisInput = "5100000";
        sheet.Texts.Result = "4.98";
        sheet.Texts.Observation = "ADVERTENCIA";
        click.Select(sheet);
        EXPECT_EQ(sheet.Texts.Result, "") << click.Name;
        EXPECT_EQ(sheet.Texts.Observation, "") << click.Name;
        EXPECT_EQ(sheet.Texts.AnalysisInput, "5100000") << click.Name;
    }
}

} // namespace
} // namespace viandor
