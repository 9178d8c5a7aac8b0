// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Calcular" as every face runs it: the refusal handed to the face's box at
// once and back to a face that shows it later, the record keeper told, and
// a line to announce only where a result is shown.

#include "engine/modes.h"
#include "layout/calculate_command.h"
#include "tests/engine/sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

namespace viandor {
namespace {

using testing::ExampleSheet;
using testing::RecordingBox;

DesignSheet Typed(const testing::WorkedExample& example) {
    DesignSheet sheet = ExampleSheet(example, false);
    PavementChosen(sheet);
    return sheet;
}

TEST(CalculateCommand, AnnouncesAShownResultAndKeepsItsSheet) {
    const struct {
        const char* Name;
        const testing::WorkedExample& Example;
        std::string Announcement;
    } cases[]{
        {"rigid design", testing::RigidExample, "D = 10.00"},
        {"the minimum slab, with its observation", testing::MinimumRigid,
         std::string("D = 5.00 mín. ") + testing::MinimumWarning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DesignSheet sheet = Typed(c.Example);
        RecordKeeper keeper;
        RecordingBox box;
        const CalculateOutcome outcome = CalculateCommand(sheet, keeper, box.Box());
        EXPECT_FALSE(outcome.Refused);
        EXPECT_TRUE(box.Texts.empty());
        EXPECT_EQ(outcome.Announcement, c.Announcement);
        EXPECT_EQ(keeper.StateAgainst(sheet), RecordState::Current);
        EXPECT_EQ(keeper.Recorded(sheet).Texts.Result, c.Example.Design);
    }
}

// The refusal goes to the face's box during the command, and comes back in
// the outcome for a face without one; nothing is announced, and the kept
// result no longer matches the data.
TEST(CalculateCommand, HandsTheRefusalToTheBoxAndBack) {
    DesignSheet sheet = Typed(testing::RigidExample);
    RecordKeeper keeper;
    CalculateCommand(sheet, keeper);
    sheet.Texts.So = "0.9";
    RecordingBox box;
    CalculateOutcome outcome = CalculateCommand(sheet, keeper, box.Box());
    EXPECT_TRUE(outcome.Refused);
    EXPECT_EQ(outcome.Text, testing::SoMessage);
    EXPECT_EQ(outcome.Title, testing::WarningTitleText);
    EXPECT_EQ(box.Texts, std::vector<std::string>{testing::SoMessage});
    EXPECT_EQ(outcome.Announcement, "");
    EXPECT_EQ(keeper.StateAgainst(sheet), RecordState::Stale);

    outcome = CalculateCommand(sheet, keeper);
    EXPECT_TRUE(outcome.Refused);
    EXPECT_EQ(outcome.Text, testing::SoMessage);
}

// With neither pavement chosen the calculation neither refuses nor shows a
// result: there is nothing to say.
TEST(CalculateCommand, WithoutAResultShownNothingIsAnnounced) {
    DesignSheet sheet = Typed(testing::FlexibleExample);
    sheet.Pavement = PavementType::None;
    RecordKeeper keeper;
    const CalculateOutcome outcome = CalculateCommand(sheet, keeper);
    EXPECT_FALSE(outcome.Refused);
    EXPECT_EQ(sheet.Texts.Result, "");
    EXPECT_EQ(outcome.Announcement, "");
    EXPECT_EQ(keeper.StateAgainst(sheet), RecordState::NoResult);
}

} // namespace
} // namespace viandor
