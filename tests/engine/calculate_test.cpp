#include "engine/calculate.h"

#include <string>

#include <gtest/gtest.h>

#include "sheets.h"

namespace viandor {
namespace {

using testing::CommonInputs;
using testing::FlexibleSheet;
using testing::RecordingBox;
using testing::RigidSheet;

constexpr const char* ReliabilityMessage = "Debe seleccionar un valor de confiabilidad (R%) para el diseño.";
constexpr const char* SoMessage = "Rango de la desviación estándar total (So): 0.2 - 0.6";
constexpr const char* ServiceabilityMessage =
    "Revise los valores de serviciabilidad. Rango de la pérdida de serviciabilidad: 0.5 - 3.0";

// A flexible traffic computation that succeeds with these inputs.
const CommonInputs Good{"95 %  Zr=-1.645", "0.35", "4.2", "2.3"};

// Runs Calculate and returns the single message shown, or "" for none.
std::string Refusal(DesignSheet& sheet) {
    RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_LE(box.Texts.size(), 1u);
    for (const std::string& title : box.Titles) EXPECT_EQ(title, "Viandor Error");
    return box.Texts.empty() ? std::string{} : box.Texts.front();
}

struct CommonCase {
    std::string Reliability, So, PSIi, PSIf;
    std::string Message; // empty: accepted
};

class CommonChecks : public ::testing::TestWithParam<CommonCase> {};

TEST_P(CommonChecks, RefuseInOrder) {
    const CommonCase& c = GetParam();
    DesignSheet sheet = FlexibleSheet({c.Reliability, c.So, c.PSIi, c.PSIf}, "5000", "5", true);
    EXPECT_EQ(Refusal(sheet), c.Message);
    EXPECT_EQ(sheet.Text6.empty(), !c.Message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CommonChecks,
    ::testing::Values(
        // Reliability first: nothing else is examined.
        CommonCase{"Reliability (R)", "", "", "", ReliabilityMessage},
        CommonCase{"95 % Zr=-1.645", "0.35", "4.2", "2.3", ReliabilityMessage},
        CommonCase{"50 %  Zr=-0.000", "0.35", "4.2", "2.3", ""},
        // So bounds are inclusive; empty reads 0.
        CommonCase{"95 %  Zr=-1.645", "0.2", "4.2", "2.3", ""},
        CommonCase{"95 %  Zr=-1.645", "0.6", "4.2", "2.3", ""},
        CommonCase{"95 %  Zr=-1.645", "0.19", "4.2", "2.3", SoMessage},
        CommonCase{"95 %  Zr=-1.645", "0.61", "4.2", "2.3", SoMessage},
        CommonCase{"95 %  Zr=-1.645", "", "", "", SoMessage},
        CommonCase{"95 %  Zr=-1.645", "1e999", "4.2", "2.3", SoMessage},
        CommonCase{"95 %  Zr=-1.645", "0,35", "4.2", "2.3", SoMessage},
        // The loss is the double difference, compared unrounded.
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.5", "4.0", ""},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.5", "1.5", ""},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.2", "3.7", ""},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.2", "1.2", ""},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.1", "3.6", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "0.7", "0.2", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "1.4", "0.9", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "2.3", "1.8", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.4", "1.4", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.9", "1.9", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "4.5", "", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "", "-1", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "2.0", "2.5", ServiceabilityMessage},
        CommonCase{"95 %  Zr=-1.645", "0.35", "1e999", "1e999", ServiceabilityMessage},
        // Each value by itself is not bounded; only the loss is.
        CommonCase{"95 %  Zr=-1.645", "0.35", "1", "-1", ""}));

TEST(Calculate, RefusalKeepsThePreviousResultAndClearsTheObservation) {
    // A run with a warning, then a refused run.
    DesignSheet sheet = FlexibleSheet(Good, "5000", "1", true);
    sheet.Text7 = "9";
    ASSERT_EQ(Refusal(sheet), "");
    ASSERT_FALSE(sheet.Label12.empty());
    const std::string shown = sheet.Text6;

    sheet.Text2 = "0.7";
    EXPECT_EQ(Refusal(sheet), SoMessage);
    EXPECT_EQ(sheet.Text6, shown);
    EXPECT_EQ(sheet.Label12, "");
}

TEST(Calculate, SuccessfulRunWithoutWarningClearsTheObservation) {
    DesignSheet sheet = FlexibleSheet(Good, "5000", "5", true);
    sheet.Label12 = "an earlier warning";
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Text6, "5.18E+06");
    EXPECT_EQ(sheet.Label12, "");
}

TEST(Calculate, WorkingValuesKeepWhatWasReadBeforeARefusal) {
    DesignSheet sheet = FlexibleSheet(Good, "500", "5", true);
    EXPECT_EQ(Refusal(sheet),
              "Rango del módulo resiliente efectivo de la subrasante (Mr): 1000 - 40000 (psi)");
    EXPECT_TRUE(sheet.Zrgo);
    EXPECT_EQ(sheet.Zr, -1.645);
    EXPECT_EQ(sheet.So, 0.35);
    EXPECT_EQ(sheet.Mr, 500);
}

TEST(Calculate, WithoutPavementTypeEndsAfterTheCommonChecks) {
    DesignSheet sheet = FlexibleSheet(Good, "", "", true);
    sheet.Option1 = {false, false};
    sheet.Text6 = "previous";
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Text6, "previous");
}

TEST(Calculate, RigidInputsAreNotReadForFlexible) {
    DesignSheet sheet = RigidSheet(Good, {"5000", "x", "x", "x", "x"}, "5", true);
    sheet.Option1 = {true, false};
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Text6, "5.18E+06");
}

TEST(Calculate, ResultsCarryTheSheetsDecimalMark) {
    DesignSheet sheet = FlexibleSheet(Good, "5000", "5", true);
    sheet.DecimalMark = ",";
    EXPECT_EQ(Refusal(sheet), "");
    EXPECT_EQ(sheet.Text6, "5,18E+06");
}

} // namespace
} // namespace viandor
