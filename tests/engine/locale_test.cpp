// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Run under a C library locale whose decimal mark is a comma (the test sets
// LC_ALL for this program); the engine must read and write the same as under
// the "C" locale.

#include "engine/calculate.h"
#include "engine/numbers.h"
#include "sheets.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace viandor {
namespace {

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // As a Qt program does at start-up.
        const char* name = std::setlocale(LC_ALL, "");
        ASSERT_NE(name, nullptr) << "the locale named by LC_ALL is not installed";
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 4.5);
        ASSERT_EQ(std::string(text), "4,5") << "not a comma locale: " << name;
        ASSERT_EQ(std::strtod("4.5", nullptr), 4.0);
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CommaLocale, FieldsAreReadWithThePoint) {
    EXPECT_EQ(ReadNumber("4.5"), 4.5);
    EXPECT_EQ(ReadNumber("4,5"), 4.0);
    EXPECT_EQ(ReadNumber("5E6"), 5000000.0);
}

TEST_F(CommaLocale, ResultsCarryTheRegionalMark) {
    EXPECT_EQ(FormatNumber(5178378.14, NumberPattern::Scientific, ","), "5,18E+06");
    EXPECT_EQ(FormatNumber(4.98, NumberPattern::Fixed, "."), "4.98");

    testing::RecordingBox box;
    DesignSheet sheet =
        testing::FlexibleSheet({"95 %  Zr=-1.645", "0.35", "4.2", "2.3"}, "5000", "5000000", false);
    sheet.DecimalMark = ",";
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    EXPECT_EQ(sheet.Text6, "4,98");
    EXPECT_EQ(sheet.Trials, 498);
}

} // namespace
} // namespace viandor
