#include "engine/rigid.h"

#include <chrono>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/calculate.h"
#include "engine/numbers.h"
#include "sheets.h"

namespace viandor {
namespace {

using testing::CommonInputs;
using testing::RecordingBox;
using testing::RigidInputs;
using testing::RigidSheet;

constexpr const char* ThicknessWarning =
    "ADVERTENCIA: Espesor de losa (D) por fuera del rango del nomograma AASHTO (5 - 14 plg)";
constexpr const char* MinimumWarning =
    "ADVERTENCIA: Se reporta el espesor mínimo de losa del rango del nomograma AASHTO";
constexpr const char* TrafficWarning =
    "ADVERTENCIA: Tránsito (W18)por fuera del rango del nomograma AASHTO (0.05 - 1000 millones ESAL)";

const CommonInputs Design95{"95 %  Zr=-1.645", "0.29", "4.2", "2.5"};
const CommonInputs Stiff95{"95 %  Zr=-1.645", "0.35", "4.2", "2.5"};
const CommonInputs Median{"50 %  Zr=-0.000", "0.35", "4.2", "2.5"};
const CommonInputs Severe{"99.99 %  Zr=-3.750", "0.6", "4.5", "4.0"};
const CommonInputs SevereLowLoss{"99.99 %  Zr=-3.750", "0.6", "0.51", "0.01"};

const RigidInputs Soft{"72", "5000000", "650", "3.2", "1.0"};
const RigidInputs Stiff{"500", "5000000", "650", "3.2", "1.0"};
const RigidInputs Weak{"50", "5000000", "650", "3.2", "1.0"};
const RigidInputs Poorest{"10", "7000000", "500", "4.5", "0.6"};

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
    RigidInputs Rigid;
    std::string Input;
    bool Traffic;
    std::string Text6, Label12;
    int Trials; // of the search; 0 when traffic is computed
};

class RigidWorked : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(RigidWorked, GivesTheFiguresToTheLastDigit) {
    const WorkedCase& c = GetParam();
    const DesignSheet sheet = Calculated(RigidSheet(c.Common, c.Rigid, c.Input, c.Traffic));
    EXPECT_EQ(sheet.Text6, c.Text6);
    EXPECT_EQ(sheet.Label12, c.Label12);
    if (!c.Traffic) {
        EXPECT_EQ(sheet.Trials, c.Trials);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidWorked,
    ::testing::Values(
        WorkedCase{"DesignFromUpperBound", Design95, Soft, "5100000", false, "10.00", "", 86},
        WorkedCase{"TrafficFor10Inches", Design95, Soft, "10", true, "6.15E+06", "", 0},
        WorkedCase{"StiffSubgrade20Million", Stiff95, Stiff, "20000000", false, "11.50", "", 92},
        WorkedCase{"ThinDesignReportsMinimum", Median, Weak, "50000", false, "5.00 mín.", MinimumWarning, 26},
        WorkedCase{"ThickDesign", Severe, Poorest, "1000000000", false, "70.50", ThicknessWarning, 690},
        WorkedCase{"LongestSearch", SevereLowLoss, Poorest, "1000000000", false, "86.50", ThicknessWarning, 853},
        WorkedCase{"TrafficBelowNomograph", Severe, Poorest, "5", true, "3.19E+01", TrafficWarning, 0},
        WorkedCase{"TrafficAboveNomograph", Median, {"500", "5000000", "1200", "2.2", "1.3"}, "14", true, "1.95E+10", TrafficWarning, 0},
        // Stopping at the first trial here would report the minimum slab
        // for 5 million ESAL while 20 million needs 11.50.
        WorkedCase{"StiffSubgradeWalksPastTheFallingBranch", Stiff95, Stiff, "5000000", false, "9.50", "", 69}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RigidD, SearchesFromTheLargerLowerBound) {
    DesignSheet sheet = Calculated(RigidSheet(Design95, Soft, "5100000", false));
    const double rounded = *RigidD(sheet, 5100000);
    EXPECT_EQ(rounded, 10.0);
    // b = (18.42 / (Ec/k)^0.25)^(4/3) ≈ 1.1835 wins over a ≈ 1.1798 here.
    const double b = std::pow(18.42 / std::pow(5000000.0 / 72, 0.25), 1 / 0.75);
    EXPECT_NEAR(b, 1.1835, 1e-4);
    EXPECT_NEAR(sheet.D, b + 8.6, 1e-9);
    EXPECT_NEAR(sheet.D, 9.78, 0.01);
}

TEST(RoundUpToHalfInch, GoesUpToTheNextHalfInch) {
    const struct {
        double Raw, Rounded;
    } cases[] = {{9.0, 9.5}, {9.2, 9.5}, {9.5, 9.5}, {9.51, 10.0}, {9.78, 10.0},
                 {4.6, 5.0}, {5.2, 5.5}, {13.9, 14.0}, {14.1, 14.5}, {2.358, 2.5}};
    for (const auto& c : cases) EXPECT_EQ(RoundUpToHalfInch(c.Raw), c.Rounded) << c.Raw;
}

struct ShownCase {
    double Raw; // a thickness the search should stop just above
    std::string Text6, Label12;
};

class RigidShown : public ::testing::TestWithParam<ShownCase> {};

// Asks for the traffic of a raw thickness, so the search stops one grid step
// or less above it, and checks how the rounded slab is shown.
TEST_P(RigidShown, MinimumAndWarningFollowTheRoundedThickness) {
    const ShownCase& c = GetParam();
    DesignSheet sheet = Calculated(RigidSheet(Median, Weak, "50000", false));
    const double traffic = std::floor(RigidW18(sheet, c.Raw));
    sheet.Text7 = FormatNumber(traffic, NumberPattern::Fixed);
    sheet = Calculated(sheet);
    EXPECT_EQ(sheet.Text6, c.Text6) << sheet.Text7;
    EXPECT_EQ(sheet.Label12, c.Label12);
}

INSTANTIATE_TEST_SUITE_P(
    Thicknesses, RigidShown,
    ::testing::Values(ShownCase{4.72, "5.00 mín.", MinimumWarning},
                      ShownCase{5.22, "5.50", ""},
                      ShownCase{13.72, "14.00", ""},
                      ShownCase{14.22, "14.50", ThicknessWarning}));

struct RangeCase {
    RigidInputs Rigid;
    std::string Input;
    bool Traffic;
    std::string Message; // empty: accepted
};

class RigidRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RigidRanges, AreCheckedInOrderAndInclusive) {
    const RangeCase& c = GetParam();
    DesignSheet sheet = RigidSheet(Design95, c.Rigid, c.Input, c.Traffic);
    RecordingBox box;
    Calculate(sheet, box.Box());
    if (c.Message.empty()) {
        EXPECT_TRUE(box.Texts.empty()) << box.Texts[0];
        EXPECT_FALSE(sheet.Text6.empty());
    } else {
        ASSERT_EQ(box.Texts.size(), 1u);
        EXPECT_EQ(box.Texts[0], c.Message);
        EXPECT_EQ(box.Titles[0], "Viandor Error");
        EXPECT_TRUE(sheet.Text6.empty());
    }
}

const std::string K = "Rango del módulo de reacción efectivo de la subrasante (k): 10 - 800 (pci)";
const std::string Ec = "Rango del módulo de elasticidad del concreto (Ec): 3 - 7 millones (psi)";
const std::string Sc = "Rango del módulo de rotura del concreto (Sc): 500 - 1200 (psi)";
const std::string J = "Rango del coeficiente de transferencia de carga (J): 2.2 - 4.5";
const std::string Cd = "Rango del coeficiente de drenaje (Cd): 0.6 - 1.3";
const std::string D = "Rango del espesor de losa (D): 5 - 14 (plg)";
const std::string W18 = "Rango de aplicaciones de ejes equivalentes de 18 kips: 0.05 - 1000 millones";

INSTANTIATE_TEST_SUITE_P(
    Inputs, RigidRanges,
    ::testing::Values(
        // Every input at both bounds passes.
        RangeCase{{"10", "3000000", "500", "2.2", "0.6"}, "10", true, ""},
        RangeCase{{"800", "7000000", "1200", "4.5", "1.3"}, "10", true, ""},
        // Each just outside, the others fine.
        RangeCase{{"9.99", "5000000", "650", "3.2", "1.0"}, "10", true, K},
        RangeCase{{"801", "5000000", "650", "3.2", "1.0"}, "10", true, K},
        RangeCase{{"72", "2999999", "650", "3.2", "1.0"}, "10", true, Ec},
        RangeCase{{"72", "7000001", "650", "3.2", "1.0"}, "10", true, Ec},
        RangeCase{{"72", "5000000", "499", "3.2", "1.0"}, "10", true, Sc},
        RangeCase{{"72", "5000000", "1201", "3.2", "1.0"}, "10", true, Sc},
        RangeCase{{"72", "5000000", "650", "2.19", "1.0"}, "10", true, J},
        RangeCase{{"72", "5000000", "650", "4.51", "1.0"}, "10", true, J},
        RangeCase{{"72", "5000000", "650", "3.2", "0.59"}, "10", true, Cd},
        RangeCase{{"72", "5000000", "650", "3.2", "1.31"}, "10", true, Cd},
        // Order: the first failing input is the only one reported.
        RangeCase{{"", "", "", "", ""}, "", true, K},
        RangeCase{{"72", "1", "1", "1", "1"}, "", true, Ec},
        RangeCase{{"72", "5000000", "0", "0", "0"}, "", false, Sc},
        RangeCase{{"72", "5000000", "650", "0", "0"}, "", false, J},
        RangeCase{{"72", "5000000", "650", "3.2", "0"}, "", false, Cd},
        // The analysis input.
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "5", true, ""},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "14", true, ""},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "4.9", true, D},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "14.1", true, D},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "-0", true, D},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "50000", false, ""},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "1000000000", false, ""},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "49999", false, W18},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "1000000001", false, W18},
        RangeCase{{"72", "5000000", "650", "3.2", "1.0"}, "1e999", false, W18}));

int Thickness(const std::string& text) {
    return text == "5.00 mín." ? 500 : static_cast<int>(std::lround(ReadNumber(text) * 100));
}

TEST(RigidD, ThicknessNeverFallsAsTrafficRises) {
    // Stiff subgrades start from b, next to the pole of R, where the traffic
    // first falls before it rises.
    const RigidInputs subgrades[] = {{"500", "5000000", "650", "3.2", "1.0"},
                                     {"800", "3000000", "650", "3.2", "1.0"},
                                     {"300", "7000000", "900", "2.5", "1.2"},
                                     {"150", "4000000", "500", "4.5", "0.6"}};
    for (const RigidInputs& rigid : subgrades) {
        int previous = 0;
        for (double W18 = 50000; W18 <= 1e9; W18 *= 1.25) {
            const DesignSheet sheet =
                Calculated(RigidSheet(Stiff95, rigid, FormatNumber(W18, NumberPattern::Fixed), false));
            const int thickness = Thickness(sheet.Text6);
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
    sheet.Text6 = "9.50";
    RecordingBox box;
    const auto start = std::chrono::steady_clock::now();
    Calculate(sheet, box.Box());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(box.Texts.size(), 1u);
    EXPECT_EQ(box.Texts[0].rfind("Revise los valores de serviciabilidad", 0), 0u) << box.Texts[0];
    EXPECT_EQ(sheet.Text6, "9.50");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OffScaleServiceability,
    ::testing::Values(
        // The traffic overflows at the first trial.
        OffScaleCase{"3000", "2999", "10", "5000000", false},
        OffScaleCase{"-2999", "-3000", "500", "5000000", false},
        // The traffic never reaches W18 within the bound of the search.
        OffScaleCase{"-2999", "-3000", "10", "5000000", false},
        // Not even a number.
        OffScaleCase{"1e300", "1e300", "500", "5000000", false},
        OffScaleCase{"1e300", "1e300", "500", "10", true},
        // The traffic of a given slab overflows or underflows.
        OffScaleCase{"-29999", "-30000", "500", "10", true},
        OffScaleCase{"30001", "30000", "500", "10", true}));

TEST(OffScaleServiceability, StillDesignsWhileTheNumbersHold) {
    // PSIf in the hundreds passes the loss check and gives a finite design;
    // it is shown like any other.
    const DesignSheet sheet = Calculated(RigidSheet({"95 %  Zr=-1.645", "0.35", "301", "300"}, Stiff,
                                                    "5000000", false));
    EXPECT_GT(ReadNumber(sheet.Text6), 5.0) << sheet.Text6;
    EXPECT_EQ(sheet.Text6.find_first_not_of("0123456789."), std::string::npos) << sheet.Text6;
}

} // namespace
} // namespace viandor
