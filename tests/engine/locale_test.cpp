// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run under a C library locale whose decimal mark is a comma (the test sets
// LC_ALL for this program); the engine must read and write the same as under
// the "C" locale, whose mark is the point.

#include "engine/calculate.h"
#include "engine/numbers.h"
#include "read_cases.h"
#include "sheets.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace viandor {
namespace {

class CommaLocale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // As a Qt program does at start-up.
        name = std::setlocale(LC_ALL, "");
    }
    static void TearDownTestSuite() { std::setlocale(LC_ALL, "C"); }
    void SetUp() override {
        ASSERT_NE(name, nullptr) << "the locale named by LC_ALL is not installed";
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 4.5);
        ASSERT_EQ(std::string(text), "4,5") << "not a comma locale: " << name;
        ASSERT_EQ(std::strtod("4.5", nullptr), 4.0);
    }
    static inline const char* name = nullptr;
};

class FieldTextsUnderTheLocale : public CommaLocale,
                                 public ::testing::WithParamInterface<testing::ReadCase> {};

TEST_P(FieldTextsUnderTheLocale, ReadAsUnderC) {
    const testing::ReadCase& c = GetParam();
    const double value = ReadNumber(c.Text);
    EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
    EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << '"' << c.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, FieldTextsUnderTheLocale,
                         ::testing::ValuesIn(testing::ReadCases()));

TEST_F(CommaLocale, ResultsCarryTheRegionalMark) {
    EXPECT_EQ(FormatNumber(5178378.14, NumberPattern::Scientific, ","), "5,18E+06");
    EXPECT_EQ(FormatNumber(4.98, NumberPattern::Fixed, "."), "4.98");

    // The guide's example typed with commas, shown with them.
    testing::RecordingBox box;
    DesignSheet sheet =
        testing::FlexibleSheet({"95 %  Zr=-1.645", "0,35", "4,2", "2,3"}, "5000", "5000000", false);
    sheet.DecimalMark = ",";
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    EXPECT_EQ(sheet.Texts.Result, "4,98");
    EXPECT_EQ(sheet.Trials, 498);
}

} // namespace
} // namespace viandor
