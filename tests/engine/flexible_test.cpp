#include "engine/flexible.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "engine/numbers.h"
#include "sheets.h"

namespace viandor {
namespace {

using testing::CommonInputs;
using testing::FlexibleSheet;
using testing::RecordingBox;

constexpr const char* SNWarning =
    "ADVERTENCIA: Número estructural (SN) por fuera del rango del nomograma AASHTO (1 - 9)";
constexpr const char* TrafficWarning =
    "ADVERTENCIA: Tránsito (W18) por fuera del rango del nomograma AASHTO (0.05 - 50 millones ESAL)";

const CommonInputs Typical{"95 %  Zr=-1.645", "0.35", "4.2", "2.3"};
const CommonInputs Thin{"50 %  Zr=-0.000", "0.45", "4.2", "2.5"};
const CommonInputs Severe{"99.99 %  Zr=-3.750", "0.6", "4.5", "4.0"};

struct WorkedCase {
    const char* Name;
    CommonInputs Common;
    std::string Mr, Input;
    bool Traffic;
    std::string Text6, Label12;
    int Trials;        // of the search; 0 when traffic is computed
    double W, WTolerance; // the traffic at the stopping trial, or the computed W18
};

class FlexibleWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(FlexibleWorked, GivesTheFiguresToTheLastDigit) {
    const WorkedCase& c = GetParam();
    DesignSheet sheet = FlexibleSheet(c.Common, c.Mr, c.Input, c.Traffic);
    RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    EXPECT_EQ(sheet.Text6, c.Text6);
    EXPECT_EQ(sheet.Label12, c.Label12);
    if (c.Traffic) {
        EXPECT_NEAR(sheet.W18, c.W, c.WTolerance);
    } else {
        EXPECT_EQ(sheet.Trials, c.Trials);
        EXPECT_NEAR(sheet.W, c.W, c.WTolerance);
        EXPECT_GE(std::floor(sheet.W), std::floor(sheet.W18));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlexibleWorked,
    ::testing::Values(
        WorkedCase{"TrafficFromSN5", Typical, "5000", "5", true, "5.18E+06", "", 0, 5178378, 1},
        WorkedCase{"DesignFor5Million", Typical, "5000", "5000000", false, "4.98", "", 498, 5031356, 1},
        WorkedCase{"DesignBelowNomograph", Thin, "40000", "50000", false, "0.76", SNWarning, 76, 50274.6, 0.1},
        WorkedCase{"LongestSearch", Severe, "1000", "50000000", false, "24.04", SNWarning, 2404, 50177466, 1},
        WorkedCase{"TrafficBelowNomograph", Severe, "1000", "1", true, "1.71E-01", TrafficWarning, 0, 0.171, 0.001},
        WorkedCase{"TrafficAboveNomograph", Typical, "40000", "9", true, "6.55E+10", TrafficWarning, 0, 6.548e10, 1e8}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RangeCase {
    std::string Mr, Input;
    bool Traffic;
    std::string Message; // empty: accepted
};

class FlexibleRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FlexibleRanges, AreInclusive) {
    const RangeCase& c = GetParam();
    DesignSheet sheet = FlexibleSheet(Typical, c.Mr, c.Input, c.Traffic);
    RecordingBox box;
    Calculate(sheet, box.Box());
    if (c.Message.empty()) {
        EXPECT_TRUE(box.Texts.empty());
        EXPECT_FALSE(sheet.Text6.empty());
    } else {
        ASSERT_EQ(box.Texts.size(), 1u);
        EXPECT_EQ(box.Texts[0], c.Message);
        EXPECT_EQ(box.Titles[0], "Viandor Error");
        EXPECT_TRUE(sheet.Text6.empty());
    }
}

const std::string MrMessage = "Rango del módulo resiliente efectivo de la subrasante (Mr): 1000 - 40000 (psi)";
const std::string SNMessage = "Rango para el número estructural (SN): 1 - 9";
const std::string W18Message = "Rango del tránsito (W18): 0.05 - 50 millones (ESAL)";

INSTANTIATE_TEST_SUITE_P(
    Inputs, FlexibleRanges,
    ::testing::Values(
        RangeCase{"1000", "5", true, ""}, RangeCase{"40000", "5", true, ""},
        RangeCase{"999", "5", true, MrMessage}, RangeCase{"40001", "5", true, MrMessage},
        RangeCase{"", "5", true, MrMessage}, RangeCase{"psi", "5", false, MrMessage},
        // Mr is checked before the analysis input.
        RangeCase{"0", "0", true, MrMessage},
        RangeCase{"5000", "1", true, ""}, RangeCase{"5000", "9", true, ""},
        RangeCase{"5000", "0.99", true, SNMessage}, RangeCase{"5000", "9.01", true, SNMessage},
        RangeCase{"5000", "", true, SNMessage}, RangeCase{"5000", "-1e999", true, SNMessage},
        RangeCase{"5000", "50000", false, ""}, RangeCase{"5000", "50000000", false, ""},
        RangeCase{"5000", "5E7", false, ""},
        RangeCase{"5000", "49999", false, W18Message}, RangeCase{"5000", "50000001", false, W18Message},
        RangeCase{"5000", "1e999", false, W18Message}, RangeCase{"5000", "0x10", false, W18Message}));

struct GridCase {
    CommonInputs Common;
    std::string Mr;
    double SN;         // the grid value the search should stop at
    std::string Text6;
    bool Warned;
};

class FlexibleWarningEdges : public ::testing::TestWithParam<GridCase> {};

// Asks for the traffic of a grid value and checks the search stops there
// with the warning only outside 1 to 9.
TEST_P(FlexibleWarningEdges, WarnOnlyOutsideTheNomograph) {
    const GridCase& c = GetParam();
    DesignSheet sheet = FlexibleSheet(c.Common, c.Mr, "", false);
    RecordingBox box;
    Calculate(sheet, box.Box()); // sets the working values, then refuses the empty W18
    const double traffic = std::floor(FlexibleW18(sheet, c.SN));
    sheet.Text7 = FormatNumber(traffic, NumberPattern::Fixed);
    box.Texts.clear();
    Calculate(sheet, box.Box());
    ASSERT_TRUE(box.Texts.empty()) << sheet.Text7;
    EXPECT_EQ(sheet.Text6, c.Text6);
    EXPECT_EQ(sheet.Label12.empty(), !c.Warned);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, FlexibleWarningEdges,
    ::testing::Values(GridCase{Thin, "40000", 0.99, "0.99", true},
                      GridCase{Thin, "40000", 1.00, "1.00", false},
                      GridCase{Severe, "3000", 9.00, "9.00", false},
                      GridCase{Severe, "3000", 9.01, "9.01", true}));

TEST(FlexibleSN, TrafficGrowsWithSNSoLargerTrafficNeedsNoLessSN) {
    DesignSheet sheet = FlexibleSheet(Typical, "5000", "50000", false);
    RecordingBox box;
    Calculate(sheet, box.Box());
    double previous = 0;
    for (double W18 = 50000; W18 <= 50000000; W18 *= 1.5) {
        const double SN = FlexibleSN(sheet, W18);
        EXPECT_GE(SN, previous) << W18;
        EXPECT_GE(std::floor(sheet.W), std::floor(W18));
        // The grid value before the stop does not reach W18.
        EXPECT_LT(std::floor(FlexibleW18(sheet, SN - 0.01)), std::floor(W18));
        previous = SN;
    }
}

} // namespace
} // namespace viandor
