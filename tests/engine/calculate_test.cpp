// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculate.h"
#include "range_cases.h"
#include "sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace viandor {
namespace {

using testing::CommonInputs;
using testing::FlexibleExample;
using testing::FlexibleSheet;
using testing::RangeCase;
using testing::RangeChecks;
using testing::RecordingBox;
using testing::RigidSheet;

using testing::MrMessage;
using testing::ReliabilityMessage;
using testing::ServiceabilityMessage;
using testing::SoMessage;

// A flexible traffic computation that succeeds with these inputs.
const CommonInputs& Good = FlexibleExample.Common;

// Runs Calculate and returns the single message shown, or "" for none.
std::string Refusal(DesignSheet& sheet) {
    // Calculate reports through the box, so every text and title it shows ends up in box.Texts and
    // box.Titles for the checks below.
    RecordingBox box;
    Calculate(sheet, box.Box());
    // A run may show at most one message; if it shows more, the first is still returned so the
    // caller's comparison also reports.
    EXPECT_LE(box.Texts.size(), 1u);
    // Every title the box received, on a refusal or not, must be the warning title.
    for (const std::string& title : box.Titles)
        EXPECT_EQ(title, testing::WarningTitleText);
    // An empty string stands for acceptance, so a case that expects no message compares against
    // "".
    return box.Texts.empty() ? std::string{} : box.Texts.front();
}

// Every range check of both pavements: the sheet is refused with the
// expected message and keeps no result, or accepted and shows one.
TEST_P(RangeChecks, RefuseOutsideTheirRangeInOrder) {
    const RangeCase& c = GetParam();
    // A copy, because Calculate writes results and working values into the sheet it is given.
    DesignSheet sheet = c.Sheet;
    EXPECT_EQ(Refusal(sheet), c.Message);
    // A refusal keeps whatever Result held before, so this expects each case's sheet to start with
    // an empty Result; an accepted run must fill it.
    EXPECT_EQ(sheet.Texts.Result.empty(), !c.Message.empty());
}

// The example's flexible traffic run with these common inputs.
RangeCase Common(std::string reliability, std::string So, std::string PSIi, std::string PSIf,
                 std::string message) {
    // Only the four common texts vary; Mr and the slab come from the worked example, so any
    // refusal here comes from the common checks.
    return {FlexibleSheet({std::move(reliability), std::move(So), std::move(PSIi), std::move(PSIf)},
                          FlexibleExample.Mr, FlexibleExample.Slab, true),
            std::move(message)};
}

INSTANTIATE_TEST_SUITE_P(Common, RangeChecks,
                         ::testing::Values(
                             // Reliability first: nothing else is examined.
                             Common("Reliability (R)", "", "", "", ReliabilityMessage),
                             Common("95 % Zr=-1.645", "0.35", "4.2", "2.3", ReliabilityMessage),
                             Common("50 %  Zr=-0.000", "0.35", "4.2", "2.3", ""),
                             // So bounds are inclusive; empty reads 0.
                             Common("95 %  Zr=-1.645", "0.2", "4.2", "2.3", ""),
                             Common("95 %  Zr=-1.645", "0.6", "4.2", "2.3", ""),
                             Common("95 %  Zr=-1.645", "0.19", "4.2", "2.3", SoMessage),
                             Common("95 %  Zr=-1.645", "0.61", "4.2", "2.3", SoMessage),
                             Common("95 %  Zr=-1.645", "", "", "", SoMessage),
                             Common("95 %  Zr=-1.645", "1e999", "4.2", "2.3", SoMessage),
                             Common("95 %  Zr=-1.645", "0,35", "4,2", "2,3", ""),
                             Common("95 %  Zr=-1.645", "0,6,1", "4.2", "2.3", ""),
                             Common("95 %  Zr=-1.645", "0,61", "4.2", "2.3", SoMessage),
                             // The loss is the double difference, compared unrounded.
                             Common("95 %  Zr=-1.645", "0.35", "4.5", "4.0", ""),
                             Common("95 %  Zr=-1.645", "0.35", "4.5", "1.5", ""),
                             Common("95 %  Zr=-1.645", "0.35", "4.2", "3.7", ""),
                             Common("95 %  Zr=-1.645", "0.35", "4.2", "1.2", ""),
                             Common("95 %  Zr=-1.645", "0.35", "4.1", "3.6", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "0.7", "0.2", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "1.4", "0.9", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "2.3", "1.8", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "4.4", "1.4", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "4.9", "1.9", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "4.5", "", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "", "-1", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "2.0", "2.5", ServiceabilityMessage),
                             Common("95 %  Zr=-1.645", "0.35", "1e999", "1e999",
                                    ServiceabilityMessage),
                             // Each value by itself is not bounded; only the loss is.
                             Common("95 %  Zr=-1.645", "0.35", "1", "-1", "")));

// The first run puts a warning into Observation yet shows no message, so Refusal returns ""; the
// refused run after it must leave Result as the first run wrote it.
TEST(Calculate, RefusalKeepsThePreviousResultAndClearsTheObservation) {
    // A run with a warning, then a refused run.
    DesignSheet sheet = FlexibleSheet(Good, "5000", "9", true);
    ASSERT_EQ(Refusal(sheet), "");
    ASSERT_FALSE(sheet.Texts.Observation.empty());
    const std::string shown = sheet.Texts.Result;

    // 0.7 is above the upper So bound of 0.6 that the cases above accept.
    sheet.Texts.So = "0.7";
    EXPECT_EQ(Refusal(sheet), SoMessage);
    EXPECT_EQ(sheet.Texts.Result, shown);
    EXPECT_EQ(sheet.Texts.Observation, "");
}

// Observation would carry over from an earlier run unless Calculate clears it, and a successful
// run without a warning must clear it.
TEST(Calculate, SuccessfulRunWithoutWarningClearsTheObservation) {
    DesignSheet sheet = testing::ExampleSheet(FlexibleExample, true);
    sheet.Texts.Observation = "an earlier warning";
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Texts.Result, FlexibleExample.Traffic);
    EXPECT_EQ(sheet.Texts.Observation, "");
}

TEST(Calculate, WorkingValuesKeepWhatWasReadBeforeARefusal) {
    // Mr 500 is refused, but Zr, So and Mr were already read into the sheet's working values
    // before that check and stay there.
    DesignSheet sheet = FlexibleSheet(Good, "500", "5", true);
    EXPECT_EQ(Refusal(sheet), MrMessage);
    EXPECT_EQ(sheet.Zr, -1.645);
    EXPECT_EQ(sheet.So, 0.35);
    EXPECT_EQ(sheet.Mr, 500);
}

// With no pavement type, only the common inputs are checked, so the empty Mr and slab texts are
// never read and Result keeps its earlier text.
TEST(Calculate, WithoutPavementTypeEndsAfterTheCommonChecks) {
    DesignSheet sheet = FlexibleSheet(Good, "", "", true);
    sheet.Pavement = PavementType::None;
    sheet.Texts.Result = "previous";
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Texts.Result, "previous");
}

TEST(Calculate, RigidInputsAreNotReadForFlexible) {
    // The rigid-only texts are "x", which would fail any check that read them; the flexible run
    // must still reach the example's traffic.
    DesignSheet sheet =
        RigidSheet(Good, {FlexibleExample.Mr, "x", "x", "x", "x"}, FlexibleExample.Slab, true);
    sheet.Pavement = PavementType::Flexible;
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Texts.Result, FlexibleExample.Traffic);
}

TEST(Calculate, ResultsCarryTheSheetsDecimalMark) {
    DesignSheet sheet = testing::ExampleSheet(FlexibleExample, true);
    // The result is written with the sheet's decimal mark, here a comma in place of the point.
    sheet.DecimalMark = ",";
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Texts.Result, "5,18E+06");
}

} // namespace
} // namespace viandor
