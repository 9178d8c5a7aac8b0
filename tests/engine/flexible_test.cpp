// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculate.h"
#include "engine/flexible.h"
#include "engine/numbers.h"
#include "range_cases.h"
#include "sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace viandor {
namespace {

using testing::CommonInputs;
using testing::FlexibleExample;
using testing::FlexibleSheet;
using testing::FlexibleValuesOf;
using testing::LongestFlexible;
using testing::RangeCase;
using testing::RangeChecks;
using testing::RecordingBox;
using testing::ThinFlexible;

using testing::SNWarning;
// The observation the traffic cases below expect when the computed W18 lies outside the 50000 to
// 50000000 that the range checks accept for a typed W18, as with 0.171 and 6.55E+10.
constexpr const char* TrafficWarning = testing::FlexibleTrafficWarning;

// References to three worked examples' common inputs, reused below with other Mr and analysis
// texts.
const CommonInputs& Typical = FlexibleExample.Common;
const CommonInputs& Thin = ThinFlexible.Common;
const CommonInputs& Severe = LongestFlexible.Common;

// One full run through Calculate; Traffic chooses whether Input is read as an SN to rate or as a
// W18 to design for.
struct WorkedCase {
    const char* Name;
    CommonInputs Common;
    std::string Mr, Input;
    bool Traffic;
    std::string Result, Observation;
    int Trials;           // of the search; 0 when traffic is computed
    // W is compared with sheet.W18 in a traffic run and with sheet.W in a design run, each within
    // WTolerance.
    double W, WTolerance; // the traffic at the stopping trial, or the computed W18
};

class FlexibleWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(FlexibleWorked, GivesTheFiguresToTheLastDigit) {
    const WorkedCase& c = GetParam();
    DesignSheet sheet = FlexibleSheet(c.Common, c.Mr, c.Input, c.Traffic);
    RecordingBox box;
    // The box records every message Calculate would show, so an empty list means the inputs passed
    // every check.
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    EXPECT_EQ(sheet.Texts.Result, c.Result);
    EXPECT_EQ(sheet.Texts.Observation, c.Observation);
    if (c.Traffic) {
        EXPECT_NEAR(sheet.W18, c.W, c.WTolerance);
    } else {
        EXPECT_EQ(sheet.Trials, c.Trials);
        EXPECT_NEAR(sheet.W, c.W, c.WTolerance);
        // The stop's traffic, cut to a whole number, reaches the asked W18 cut the same way, the
        // comparison the search itself stops on.
        EXPECT_GE(std::floor(sheet.W), std::floor(sheet.W18));
    }
}

// Tolerances follow the figures' size: TrafficAboveNomograph (Mr 40000, SN 9) gives about
// 6.548e10, shown as 6.55E+10, so 1e8 is close enough there, while 0.171 needs 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexibleWorked,
    ::testing::Values(
        WorkedCase{"TrafficFromSN5", Typical, FlexibleExample.Mr, FlexibleExample.Slab, true,
                   FlexibleExample.Traffic, "", 0, 5178378, 1},
        WorkedCase{"DesignFor5Million", Typical, FlexibleExample.Mr, FlexibleExample.W18, false,
                   FlexibleExample.Design, "", FlexibleExample.Trials, 5031356, 1},
        WorkedCase{"DesignBelowNomograph", Thin, ThinFlexible.Mr, ThinFlexible.W18, false,
                   ThinFlexible.Design, SNWarning, ThinFlexible.Trials, 50274.6, 0.1},
        WorkedCase{"LongestSearch", Severe, LongestFlexible.Mr, LongestFlexible.W18, false,
                   LongestFlexible.Design, SNWarning, LongestFlexible.Trials, 50177466, 1},
        WorkedCase{"TrafficBelowNomograph", Severe, LongestFlexible.Mr, LongestFlexible.Slab, true,
                   LongestFlexible.Traffic, TrafficWarning, 0, 0.171, 0.001},
        WorkedCase{"TrafficAboveNomograph", Typical, "40000", "9", true, "6.55E+10", TrafficWarning,
                   0, 6.548e10, 1e8}),
    [](const auto& info) { return std::string(info.param.Name); });

using testing::MrMessage;
using testing::SNMessage;
// Held as a std::string because Flexible takes its message by value and moves it into the
// RangeCase.
const std::string W18Message = testing::FlexibleW18Message;

// A flexible run of the typical inputs with these Mr and Text7.
RangeCase Flexible(std::string Mr, std::string input, bool traffic, std::string message) {
    return {FlexibleSheet(Typical, std::move(Mr), std::move(input), traffic), std::move(message)};
}

// Each bound is inclusive: Mr 1000 and 40000 pass while 999 and 40001 fail, SN 1 and 9 pass while
// 0.99 and 9.01 fail, and W18 50000 and 50000000 (also as 5E7) pass while 49999, 50000001, 1e999
// and 0x10 fail.
INSTANTIATE_TEST_SUITE_P(
    Flexible, RangeChecks,
    ::testing::Values(
        Flexible("1000", "5", true, ""), Flexible("40000", "5", true, ""),
        Flexible("999", "5", true, MrMessage), Flexible("40001", "5", true, MrMessage),
        Flexible("", "5", true, MrMessage), Flexible("psi", "5", false, MrMessage),
        // Mr is checked before the analysis input.
        Flexible("0", "0", true, MrMessage), Flexible("5000", "1", true, ""),
        Flexible("5000", "9", true, ""), Flexible("5000", "0.99", true, SNMessage),
        Flexible("5000", "9.01", true, SNMessage), Flexible("5000", "", true, SNMessage),
        Flexible("5000", "-1e999", true, SNMessage), Flexible("5000", "50000", false, ""),
        Flexible("5000", "50000000", false, ""), Flexible("5000", "5E7", false, ""),
        Flexible("5000", "49999", false, W18Message),
        Flexible("5000", "50000001", false, W18Message),
        Flexible("5000", "1e999", false, W18Message), Flexible("5000", "0x10", false, W18Message)));

// A grid value to stop at, with the result text and whether the out-of-nomograph warning should
// show.
struct GridCase {
    CommonInputs Common;
    std::string Mr;
    double SN; // the grid value the search should stop at
    std::string Result;
    bool Warned;
    // W18 typed as the grid value's own traffic to 17 digits, equal to it,
    // instead of cut to a whole number.
    bool Exact = false;
};

class FlexibleWarningEdges : public ::testing::TestWithParam<GridCase> {};

// Asks for the traffic of a grid value and checks the search stops there
// with the warning only outside 1 to 9.
TEST_P(FlexibleWarningEdges, WarnOnlyOutsideTheNomograph) {
    const GridCase& c = GetParam();
    const FlexibleValues values = FlexibleValuesOf(c.Common, c.Mr);
    // Flooring keeps the typed traffic a whole number at or below the grid value's own traffic, so
    // the search can stop at that grid value.
    const double traffic = std::floor(FlexibleW18(values, c.SN));
    // The search's own grid value carries the drift of its running sum.
    const FlexibleSearch grid = FlexibleSN(values, traffic);
    // With Exact the typed W18 is the stop's traffic to 17 digits, which checks that reaching W18
    // exactly is enough to stop.
    DesignSheet sheet = FlexibleSheet(
        c.Common, c.Mr,
        c.Exact ? testing::ExactText(grid.W) : FormatNumber(traffic, NumberPattern::Fixed), false);
    RecordingBox box;
    Calculate(sheet, box.Box());
    // The analysis text is streamed so a failure shows which typed traffic produced it.
    ASSERT_TRUE(box.Texts.empty()) << sheet.Texts.AnalysisInput;
    EXPECT_EQ(sheet.Texts.Result, c.Result) << sheet.Texts.AnalysisInput;
    EXPECT_EQ(sheet.Trials, grid.Trials) << sheet.Texts.AnalysisInput;
    // Only 0.99 and 9.01, one grid step outside 1 to 9, expect an observation.
    EXPECT_EQ(sheet.Texts.Observation.empty(), !c.Warned);
}

// The thin inputs with Mr 40000 reach down past SN 1 and the severe ones with Mr 3000 up past SN
// 9, so both edges of the nomograph are met.
INSTANTIATE_TEST_SUITE_P(Grid, FlexibleWarningEdges,
                         ::testing::Values(GridCase{Thin, "40000", 0.99, "0.99", true},
                                           GridCase{Thin, "40000", 1.00, "1.00", false},
                                           GridCase{Severe, "3000", 9.00, "9.00", false},
                                           GridCase{Severe, "3000", 9.01, "9.01", true},
                                           // The stop at equality.
                                           GridCase{Typical, "5000", 4.98, "4.98", false, true}));

// The search starts at 0.01 and steps by 0.01, so a stop at 4.98 takes 498 trials.
TEST(FlexibleSN, StopsAtTheExamplesDesign) {
    const FlexibleSearch search =
        FlexibleSN(FlexibleValuesOf(FlexibleExample), ReadNumber(FlexibleExample.W18));
    EXPECT_EQ(FormatNumber(search.SN, NumberPattern::Fixed), FlexibleExample.Design);
    EXPECT_EQ(search.Trials, FlexibleExample.Trials);
    EXPECT_NEAR(search.W, 5031356, 1);
}

// W18 grows by half each pass, 18 values from 50000 up to about 49.3 million, and each stop must
// be no smaller than the last.
TEST(FlexibleSN, TrafficGrowsWithSNSoLargerTrafficNeedsNoLessSN) {
    const FlexibleValues values = FlexibleValuesOf(Typical, "5000");
    double previous = 0;
    for (double W18 = 50000; W18 <= 50000000; W18 *= 1.5) {
        const FlexibleSearch search = FlexibleSN(values, W18);
        EXPECT_GE(search.SN, previous) << W18;
        EXPECT_GE(std::floor(search.W), std::floor(W18));
        // The grid value before the stop does not reach W18.
        EXPECT_LT(std::floor(FlexibleW18(values, search.SN - 0.01)), std::floor(W18));
        previous = search.SN;
    }
}

} // namespace
} // namespace viandor
