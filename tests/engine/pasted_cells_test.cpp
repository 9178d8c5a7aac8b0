// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A paste of several spreadsheet cells into one field is refused, naming the
// field, and never read as one number; blanks between digit groups and a
// single cell's line end still read as before.

#include "engine/calculate.h"
#include "engine/pasted_cells.h"
#include "sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace viandor {
namespace {

using testing::ExampleSheet;
using testing::FlexibleExample;
using testing::RecordingBox;
using testing::RigidExample;
using testing::SeveralCellsMessage;
using testing::WorkedExample;

TEST(PastedCells, TwoFiguresAcrossATabOrALineBreakAreSeveralCells) {
    const struct {
        std::string Text;
        bool Several;
    } cases[] = {
        // A row of cells (tab), a column (line feed, or CR LF from Windows).
        {"4.5\t2.5", true},
        {"4.5\n2.5", true},
        {"4.5\r\n2.5\r\n", true},
        {"4,5\t2,5", true},
        {"5000000\t\t4.2", true},
        {"25 psi\t30", true},
        {"4.5\tpsi\t2", true},
        // One cell with its line end, or surrounded by separators.
        {"4.5\n", false},
        {"4.5\r\n", false},
        {"\t4.5\t", false},
        {"\n\n4.5", false},
        // A figure beside a word is one figure.
        {"4.5\tpsi", false},
        {"PSI inicial\t4.5", false},
        // Blanks between digit groups, ordinary or no-break, as before.
        {"5 100 000", false},
        {"1 000,5", false},
        {"5\xC2\xA0"
         "000\xC2\xA0"
         "000",
         false},
        {"5\xE2\x80\xAF"
         "100",
         false},
        {"4.5 2.5", false},
        {"", false},
        {"\t\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoldsSeveralCells(c.Text), c.Several) << '"' << c.Text << '"';
    }
}

// Each field a mode reads, given two cells where the worked example has its
// good value, is refused by its name; the result shown and the field's
// working value stay those of the last good run.
TEST(PastedCells, CalculateRefusesEachFieldByItsName) {
    const struct {
        const WorkedExample* Example;
        bool Traffic;
        std::string SheetTexts::*Field;
        double DesignSheet::*Value;
        const char* Name;
    } cases[] = {
        {&FlexibleExample, true, &SheetTexts::So, &DesignSheet::So, "So"},
        {&FlexibleExample, true, &SheetTexts::PSIi, &DesignSheet::PSIi, "PSI inicial"},
        {&FlexibleExample, true, &SheetTexts::PSIf, &DesignSheet::PSIf, "PSI final"},
        {&FlexibleExample, true, &SheetTexts::Subgrade, &DesignSheet::Mr, "Mr"},
        {&FlexibleExample, true, &SheetTexts::AnalysisInput, &DesignSheet::SN, "SN"},
        {&FlexibleExample, false, &SheetTexts::AnalysisInput, &DesignSheet::W18, "W18"},
        {&RigidExample, true, &SheetTexts::Subgrade, &DesignSheet::k, "k"},
        {&RigidExample, true, &SheetTexts::Ec, &DesignSheet::Ec, "Ec"},
        {&RigidExample, true, &SheetTexts::Sc, &DesignSheet::Sc, "Sc"},
        {&RigidExample, true, &SheetTexts::J, &DesignSheet::J, "J"},
        {&RigidExample, true, &SheetTexts::Cd, &DesignSheet::Cd, "Cd"},
        {&RigidExample, true, &SheetTexts::AnalysisInput, &DesignSheet::D, "D"},
        {&RigidExample, false, &SheetTexts::AnalysisInput, &DesignSheet::W18, "W18"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        DesignSheet sheet = ExampleSheet(*c.Example, c.Traffic);
        RecordingBox good;
        Calculate(sheet, good.Box());
        ASSERT_EQ(good.Texts.size(), 0u);
        const std::string shown = sheet.Texts.Result;
        const double read = sheet.*c.Value;

        // The good value in the first cell: only the second one is wrong.
        sheet.Texts.*c.Field += "\t2.5";
        RecordingBox box;
        Calculate(sheet, box.Box());
        ASSERT_EQ(box.Texts.size(), 1u);
        EXPECT_EQ(box.Texts[0], SeveralCellsMessage(c.Name));
        EXPECT_EQ(box.Titles[0], testing::WarningTitleText);
        EXPECT_EQ(sheet.Texts.Result, shown);
        EXPECT_EQ(sheet.Texts.Observation, "");
        EXPECT_EQ(sheet.*c.Value, read);
    }
}

// The issue as a user met it: a row of two cells pasted into PSI inicial
// once read as 4.52 and gave SN 4.78 in silence.
TEST(PastedCells, TheRowPastedIntoInitialServiceabilityIsNotJoined) {
    DesignSheet sheet = ExampleSheet(FlexibleExample, false);
    sheet.Texts.PSIi = "4.5\t2.5";
    RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_EQ(box.Texts, std::vector<std::string>{SeveralCellsMessage("PSI inicial")});
    EXPECT_EQ(sheet.Texts.Result, "");
}

// What is not two cells reads as it always did: the same result as the
// plain figure typed.
TEST(PastedCells, OneCellAndDigitGroupsStillRead) {
    const struct {
        std::string SheetTexts::*Field;
        std::string Plain, Pasted;
    } cases[] = {
        {&SheetTexts::PSIi, "4.2", "4.2\n"},
        {&SheetTexts::PSIi, "4.2", "4.2\r\n"},
        {&SheetTexts::PSIi, "4.2", "\t4,2\t"},
        {&SheetTexts::AnalysisInput, "5000000", "5 000 000"},
        {&SheetTexts::AnalysisInput, "5000000",
         "5\xC2\xA0"
         "000\xC2\xA0"
         "000\r\n"},
        {&SheetTexts::Subgrade, "5000", "5 000,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pasted);
        DesignSheet plain = ExampleSheet(FlexibleExample, false);
        plain.Texts.*c.Field = c.Plain;
        DesignSheet pasted = plain;
        pasted.Texts.*c.Field = c.Pasted;
        RecordingBox box;
        Calculate(plain, box.Box());
        Calculate(pasted, box.Box());
        EXPECT_EQ(box.Texts, std::vector<std::string>{});
        EXPECT_EQ(pasted.Texts.Result, plain.Texts.Result);
        EXPECT_EQ(pasted.Texts.Result, FlexibleExample.Design);
    }
}

} // namespace
} // namespace viandor
