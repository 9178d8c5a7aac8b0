// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculate.h"
#include "engine/numbers.h"
#include "engine/rigid.h"
#include "range_cases.h"
#include "sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

namespace viandor {
namespace {

using testing::CommonInputs;
using testing::FirstTrialRigid;
using testing::LeastTrafficRigid;
using testing::LongestRigid;
using testing::MaterialInputs;
using testing::MinimumRigid;
using testing::RangeCase;
using testing::RangeChecks;
using testing::RecordingBox;
using testing::RigidExample;
using testing::RigidSheet;
using testing::RigidValuesOf;
using testing::StiffRigid;
using testing::ThickRigid;

using testing::MinimumWarning;
using testing::ThicknessWarning;
constexpr const char* TrafficWarning = testing::RigidTrafficWarning;

const CommonInputs& Design95 = RigidExample.Common;
const CommonInputs& Stiff95 = StiffRigid.Common;
const CommonInputs& Median = MinimumRigid.Common;
const CommonInputs& Severe = ThickRigid.Common;
const CommonInputs& SevereLowLoss = LongestRigid.Common;

const MaterialInputs& Soft = RigidExample.Materials;
const MaterialInputs& Stiff = StiffRigid.Materials;
const MaterialInputs& Weak = MinimumRigid.Materials;
const MaterialInputs& Poorest = LongestRigid.Materials;

// Runs Calculate, expecting no refusal.
DesignSheet Calculated(DesignSheet sheet) {
    RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty()) << (box.Texts.empty() ? "" : box.Texts[0]);
    return sheet;
}

struct WorkedCase {
    const char* Name;
    CommonInputs Common;
    MaterialInputs Rigid;
    std::string Input;
    bool Traffic;
    std::string Result, Observation;
    int Trials; // of the search; 0 when traffic is computed
};

class RigidWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(RigidWorked, GivesTheFiguresToTheLastDigit) {
    const WorkedCase& c = GetParam();
    const DesignSheet sheet = Calculated(RigidSheet(c.Common, c.Rigid, c.Input, c.Traffic));
    EXPECT_EQ(sheet.Texts.Result, c.Result);
    EXPECT_EQ(sheet.Texts.Observation, c.Observation);
    if (!c.Traffic) {
        EXPECT_EQ(sheet.Trials, c.Trials);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidWorked,
    ::testing::Values(
        WorkedCase{"DesignFromUpperBound", Design95, Soft, RigidExample.W18, false,
                   RigidExample.Design, "", RigidExample.Trials},
        WorkedCase{"TrafficFor10Inches", Design95, Soft, RigidExample.Slab, true,
                   RigidExample.Traffic, "", 0},
        WorkedCase{"StiffSubgrade20Million", Stiff95, Stiff, "20000000", false, "11.50", "", 92},
        WorkedCase{"ThinDesignReportsMinimum", Median, Weak, MinimumRigid.W18, false,
                   MinimumRigid.Design, MinimumWarning, MinimumRigid.Trials},
        WorkedCase{"ThickDesign", Severe, Poorest, ThickRigid.W18, false, ThickRigid.Design,
                   ThicknessWarning, ThickRigid.Trials},
        WorkedCase{"LongestSearch", SevereLowLoss, Poorest, LongestRigid.W18, false,
                   LongestRigid.Design, ThicknessWarning, LongestRigid.Trials},
        WorkedCase{"TrafficBelowNomograph", Severe, Poorest, ThickRigid.Slab, true,
                   ThickRigid.Traffic, TrafficWarning, 0},
        WorkedCase{"TrafficAboveNomograph",
                   Median,
                   {"500", "5000000", "1200", "2.2", "1.3"},
                   "14",
                   true,
                   "1.95E+10",
                   TrafficWarning,
                   0},
        WorkedCase{"LeastTrafficReportsMinimum", LeastTrafficRigid.Common,
                   LeastTrafficRigid.Materials, LeastTrafficRigid.W18, false,
                   LeastTrafficRigid.Design, MinimumWarning, LeastTrafficRigid.Trials},
        WorkedCase{"FirstTrialReportsMinimum", FirstTrialRigid.Common, FirstTrialRigid.Materials,
                   FirstTrialRigid.W18, false, FirstTrialRigid.Design, MinimumWarning,
                   FirstTrialRigid.Trials},
        // Stopping at the first trial here would report the minimum slab
        // for 5 million ESAL while 20 million needs 11.50.
        WorkedCase{"StiffSubgradeWalksPastTheFallingBranch", Stiff95, Stiff, StiffRigid.W18, false,
                   StiffRigid.Design, "", StiffRigid.Trials}),
    [](const auto& info) { return std::string(info.param.Name); });

struct StartCase {
    const char* Name;
    MaterialInputs Rigid;
    double Start; // the larger of a = 1.132^(4/3) and b = (18.42 / (Ec/k)^0.25)^(4/3)
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.Name; }

class SearchStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(SearchStart, IsTheLargerLowerBound) {
    const StartCase& c = GetParam();
    EXPECT_NEAR(RigidSearchStart(RigidValuesOf(Design95, c.Rigid)), c.Start, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Subgrades, SearchStart,
                         ::testing::Values(StartCase{"WeakFromA", Weak, 1.1798},
                                           StartCase{"SoftFromB", Soft, 1.1835},
                                           StartCase{"StiffFromB", Stiff, 2.2580}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RigidD, StepsUpFromTheStartByTenthsOfAnInch) {
    const RigidValues values = RigidValuesOf(RigidExample);
    const RigidSearch search = RigidD(values, ReadNumber(RigidExample.W18));
    ASSERT_TRUE(search.D.has_value());
    EXPECT_EQ(FormatNumber(*search.D, NumberPattern::Fixed), RigidExample.Design);
    EXPECT_EQ(search.Trials, RigidExample.Trials);
    // The start, then one tenth per trial: 1.1835 + 8.6.
    EXPECT_NEAR(search.LastD, RigidSearchStart(values) + 0.1 * search.Trials, 1e-9);
    EXPECT_NEAR(search.LastD, 9.78, 0.01);
    EXPECT_EQ(search.W, RigidW18(values, search.LastD));
    // The thickness a tenth thinner does not carry the traffic.
    EXPECT_LT(std::floor(RigidW18(values, search.LastD - 0.1)), ReadNumber(RigidExample.W18));
}

TEST(RoundUpToHalfInch, GoesUpToTheNextHalfInch) {
    const struct {
        double Raw, Rounded;
    } cases[] = {{9.0, 9.5}, {9.2, 9.5}, {9.5, 9.5},   {9.51, 10.0}, {9.78, 10.0},
                 {4.6, 5.0}, {5.2, 5.5}, {13.9, 14.0}, {14.1, 14.5}, {2.358, 2.5}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundUpToHalfInch(c.Raw), c.Rounded) << c.Raw;
}

struct ShownCase {
    double Raw; // a thickness the search should stop just above
    std::string Result, Observation;
    // W18 typed as the traffic of the grid thickness the search stops at, to
    // 17 digits, equal to it, instead of cut to a whole number.
    bool Exact = false;
};

class RigidShown : public ::testing::TestWithParam<ShownCase> {};

// Asks for the traffic of a raw thickness, so the search stops one grid step
// or less above it, and checks how the rounded slab is shown.
TEST_P(RigidShown, MinimumAndWarningFollowTheRoundedThickness) {
    const ShownCase& c = GetParam();
    const RigidValues values = RigidValuesOf(Median, Weak);
    const double traffic = std::floor(RigidW18(values, c.Raw));
    const RigidSearch grid = RigidD(values, traffic);
    const DesignSheet sheet = Calculated(RigidSheet(
        Median, Weak,
        c.Exact ? testing::ExactText(grid.W) : FormatNumber(traffic, NumberPattern::Fixed), false));
    EXPECT_EQ(sheet.Texts.Result, c.Result) << sheet.Texts.AnalysisInput;
    EXPECT_EQ(sheet.Trials, grid.Trials) << sheet.Texts.AnalysisInput;
    EXPECT_EQ(sheet.Texts.Observation, c.Observation);
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, RigidShown,
                         ::testing::Values(ShownCase{4.72, "5.00 mín.", MinimumWarning},
                                           ShownCase{5.22, "5.50", ""},
                                           ShownCase{13.72, "14.00", ""},
                                           ShownCase{14.22, "14.50", ThicknessWarning},
                                           // The stop at equality, on the grid
                                           // thickness 5.4798 (from a = 1.1798)
                                           // whose next one rounds to 6.00.
                                           ShownCase{5.45, "5.50", "", true}));

const std::string K = testing::KMessage;
const std::string Ec = testing::EcMessage;
const std::string Sc = testing::ScMessage;
const std::string J = testing::JMessage;
const std::string Cd = testing::CdMessage;
const std::string D = testing::DMessage;
const std::string W18 = testing::RigidW18Message;

// A rigid run of the example's common inputs with these materials and Text7.
RangeCase Rigid(const MaterialInputs& rigid, std::string input, bool traffic, std::string message) {
    return {RigidSheet(Design95, rigid, std::move(input), traffic), std::move(message)};
}

INSTANTIATE_TEST_SUITE_P(
    Rigid, RangeChecks,
    ::testing::Values(
        // Every input at both bounds passes.
        Rigid({"10", "3000000", "500", "2.2", "0.6"}, "10", true, ""),
        Rigid({"800", "7000000", "1200", "4.5", "1.3"}, "10", true, ""),
        // Each just outside, the others fine.
        Rigid({"9.99", "5000000", "650", "3.2", "1.0"}, "10", true, K),
        Rigid({"801", "5000000", "650", "3.2", "1.0"}, "10", true, K),
        Rigid({"72", "2999999", "650", "3.2", "1.0"}, "10", true, Ec),
        Rigid({"72", "7000001", "650", "3.2", "1.0"}, "10", true, Ec),
        Rigid({"72", "5000000", "499", "3.2", "1.0"}, "10", true, Sc),
        Rigid({"72", "5000000", "1201", "3.2", "1.0"}, "10", true, Sc),
        Rigid({"72", "5000000", "650", "2.19", "1.0"}, "10", true, J),
        Rigid({"72", "5000000", "650", "4.51", "1.0"}, "10", true, J),
        Rigid({"72", "5000000", "650", "3.2", "0.59"}, "10", true, Cd),
        Rigid({"72", "5000000", "650", "3.2", "1.31"}, "10", true, Cd),
        // Order: the first failing input is the only one reported.
        Rigid({"", "", "", "", ""}, "", true, K), Rigid({"72", "1", "1", "1", "1"}, "", true, Ec),
        Rigid({"72", "5000000", "0", "0", "0"}, "", false, Sc),
        Rigid({"72", "5000000", "650", "0", "0"}, "", false, J),
        Rigid({"72", "5000000", "650", "3.2", "0"}, "", false, Cd),
        // The analysis input.
        Rigid(Soft, "5", true, ""), Rigid(Soft, "14", true, ""), Rigid(Soft, "4.9", true, D),
        Rigid(Soft, "14.1", true, D), Rigid(Soft, "-0", true, D), Rigid(Soft, "50000", false, ""),
        Rigid(Soft, "1000000000", false, ""), Rigid(Soft, "49999", false, W18),
        Rigid(Soft, "1000000001", false, W18), Rigid(Soft, "1e999", false, W18)));

int Thickness(const std::string& text) {
    return text == "5.00 mín." ? 500 : static_cast<int>(std::lround(ReadNumber(text) * 100));
}

TEST(RigidD, ThicknessNeverFallsAsTrafficRises) {
    // Stiff subgrades start from b, next to the pole of R, where the traffic
    // first falls before it rises.
    const MaterialInputs subgrades[] = {{"500", "5000000", "650", "3.2", "1.0"},
                                        {"800", "3000000", "650", "3.2", "1.0"},
                                        {"300", "7000000", "900", "2.5", "1.2"},
                                        {"150", "4000000", "500", "4.5", "0.6"}};
    for (const MaterialInputs& rigid : subgrades) {
        int previous = 0;
        for (double W18 = 50000; W18 <= 1e9; W18 *= 1.25) {
            const DesignSheet sheet = Calculated(
                RigidSheet(Stiff95, rigid, FormatNumber(W18, NumberPattern::Fixed), false));
            const int thickness = Thickness(sheet.Texts.Result);
            EXPECT_GE(thickness, previous) << "k " << rigid.k << ", W18 " << W18;
            previous = thickness;
        }
    }
}

struct OffScaleCase {
    std::string PSIi, PSIf, k, Input;
    bool Traffic;
};

class OffScaleServiceability : public ::testing::TestWithParam<OffScaleCase> {};

// Accepted by the loss check but far off the 0 to 5 scale: the rigid
// equation leaves the double range or the search finds no thickness.
TEST_P(OffScaleServiceability, IsRefusedQuicklyNamingTheServiceability) {
    const OffScaleCase& c = GetParam();
    DesignSheet sheet = RigidSheet({"95 %  Zr=-1.645", "0.35", c.PSIi, c.PSIf},
                                   {c.k, "5000000", "650", "3.2", "1.0"}, c.Input, c.Traffic);
    sheet.Texts.Result = "9.50";
    RecordingBox box;
    const auto start = std::chrono::steady_clock::now();
    Calculate(sheet, box.Box());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(box.Texts.size(), 1u);
    EXPECT_EQ(box.Texts[0], testing::OffScaleMessage);
    EXPECT_EQ(sheet.Texts.Result, "9.50");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OffScaleServiceability,
    ::testing::Values(
        // The traffic overflows at the first trial.
        OffScaleCase{"3000", "2999", "10", "5000000", false},
        OffScaleCase{"-2999", "-3000", "500", "5000000", false},
        // The traffic never reaches W18 within the bound of the search.
        OffScaleCase{"-2999", "-3000", "10", "5000000", false},
        // Not even a number: a loss of 2 at 1e16, where the
        // terminal serviceability's term has no logarithm.
        OffScaleCase{"10000000000000002", "10000000000000000", "500", "5000000", false},
        OffScaleCase{"10000000000000002", "10000000000000000", "500", "10", true},
        // The traffic of a given slab overflows or underflows.
        OffScaleCase{"-29999", "-30000", "500", "10", true},
        OffScaleCase{"30001", "30000", "500", "10", true}));

TEST(OffScaleServiceability, StillDesignsWhileTheNumbersHold) {
    // PSIf in the hundreds passes the loss check and gives a finite design;
    // it is shown like any other.
    const DesignSheet sheet =
        Calculated(RigidSheet({"95 %  Zr=-1.645", "0.35", "301", "300"}, Stiff, "5000000", false));
    EXPECT_GT(ReadNumber(sheet.Texts.Result), 5.0) << sheet.Texts.Result;
    EXPECT_EQ(sheet.Texts.Result.find_first_not_of("0123456789."), std::string::npos)
        << sheet.Texts.Result;
}

} // namespace
} // namespace viandor
