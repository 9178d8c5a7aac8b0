// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's printed page as both faces render it: the heading and its
// date, the notice where the data changed, the data's lines and the part
// below them, the result or the statement that there is none.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "layout/printed_page.h"
#include "layout/record_date.h"
#include "layout/release.h"
#include "tests/engine/sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

namespace viandor {
namespace {

std::tm Time(int year, int month, int day, int hour, int minute) {
    std::tm time{};
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_mday = day;
    time.tm_hour = hour;
    time.tm_min = minute;
    return time;
}

TEST(RecordDate, InSpanishWithTheTimeOnTwentyFourHours) {
    EXPECT_EQ(RecordDate(Time(2026, 12, 13, 18, 39)), "13 de diciembre de 2026, 18:39");
    EXPECT_EQ(RecordDate(Time(2027, 1, 5, 9, 5)), "5 de enero de 2027, 09:05");
    EXPECT_EQ(RecordDate(Time(2028, 9, 30, 0, 0)), "30 de septiembre de 2028, 00:00");
}

DesignSheet CalculatedRigid() {
    DesignSheet sheet = testing::ExampleSheet(testing::RigidExample, false);
    sheet.DecimalMark = ",";
    PavementChosen(sheet);
    testing::RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    return sheet;
}

TEST(PrintedPage, TheResultBelowTheDataAndANoticeWhereTheDataChanged) {
    const DesignSheet sheet = CalculatedRigid();
    for (const RecordState state : {RecordState::Current, RecordState::Stale}) {
        SCOPED_TRACE(state == RecordState::Stale ? "stale" : "current");
        const PrintedPage page = PrintedPageOf(RecordOf(sheet, state), "13 de diciembre de 2026");
        EXPECT_EQ(page.Title, testing::RecordHeading(Version));
        EXPECT_EQ(page.Date, "13 de diciembre de 2026");
        EXPECT_EQ(page.State, state);
        EXPECT_EQ(page.Notice, state == RecordState::Stale ? testing::DataChangedText : "");
        EXPECT_EQ(page.HandFilled,
                  (std::vector<std::string>{"Proyecto", "Tramo", "Elaborado por", "Revisado por"}));
        ASSERT_EQ(page.Data.size(), 3 + 9 + 2u);
        EXPECT_EQ(page.Data[6].Name, testing::KRecordName);
        EXPECT_EQ(page.Data[6].Value, "72 pci (19,5 MPa/m)");
        ASSERT_EQ(page.Parts.size(), 2u);
        EXPECT_EQ(page.Parts[0].Heading, testing::RigidDesignCaptions.Frame6);
        ASSERT_EQ(page.Parts[0].Lines.size(), 1u);
        EXPECT_EQ(page.Parts[0].Lines[0].Name, "D");
        EXPECT_EQ(page.Parts[0].Lines[0].Value, "10,00 plg (25,4 cm)");
        // The check below it: the equation, Q and log10 W18 as lines, the
        // terms in a table, a column for each value they are taken at.
        const PagePart& check = page.Parts[1];
        EXPECT_EQ(check.Heading, testing::RigidExampleCheck[0].Name);
        ASSERT_EQ(check.Lines.size(), 3u);
        // The equation breaks only between its terms, Q's formula nowhere.
        EXPECT_EQ(check.Lines[0].Pieces,
                  (std::vector<std::string>{"log10 W18 = ZR·So", "+ 7,35·log10(D + 1) − 0,06",
                                            "+ log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8,46)",
                                            "+ (4,22 − 0,32·PSIf)·log10 Q"}));
        EXPECT_EQ(check.Lines[1].Pieces, (std::vector<std::string>{check.Lines[1].Value}));
        EXPECT_EQ(check.Lines[2].Name, "log10 W18");
        EXPECT_EQ(check.Lines[2].Value, "6,7076");
        EXPECT_EQ(check.Table.Columns,
                  (std::vector<std::string>{
                      "", "D = 9,6835 plg\niteración anterior", "D = 9,7835 plg\niteración final",
                      "D = 10,00 plg\nespesor adoptado (redondeado al ½ plg superior)"}));
        // The terms, their sum, the traffic it carries against the design's,
        // and Q apart, below the rows that add up.
        ASSERT_EQ(check.Table.Rows.size(), 8u);
        EXPECT_EQ(check.Table.Rows[0],
                  (std::vector<std::string>{"ZR·So", "", "-0,4770", "-0,4770"}));
        EXPECT_EQ(check.Table.Rows[4],
                  (std::vector<std::string>{"Suma de los términos", "6,6972", "6,7264", "6,7887"}));
        EXPECT_EQ(check.Table.Rows[5], (std::vector<std::string>{"W18 que soporta (ESAL)",
                                                                 "4979706", "5325595", "6147824"}));
        EXPECT_EQ(check.Table.Rows[6],
                  (std::vector<std::string>{"Frente al W18 de diseño", "< 5100000: no alcanza",
                                            "≥ 5100000: alcanza", "≥ 5100000: alcanza"}));
        EXPECT_EQ(check.Table.Rows[7],
                  (std::vector<std::string>{"Cociente Q", "", "0,9426", "0,9426"}));
        ASSERT_EQ(check.Closing.size(), 1u);
        EXPECT_EQ(check.Closing[0].Name, "Conclusión");
        EXPECT_EQ(check.Closing[0].Value, "W18 de diseño 5100000 ESAL ≤ W18 que soporta D = "
                                          "10,00 plg, 6147824 ESAL: cumple");
    }
}

TEST(PrintedPage, WithoutAResultItSaysSoBelowWhatIsTyped) {
    DesignSheet sheet;
    StartUp(sheet);
    sheet.Texts.PSIi = "4.2";
    const PrintedPage page = PrintedPageOf(RecordOf(sheet, RecordState::NoResult), "");
    EXPECT_EQ(page.Notice, "");
    ASSERT_EQ(page.Data.size(), 4u);
    EXPECT_EQ(page.Data[2].Value, testing::NoLevelChosenText);
    EXPECT_EQ(page.Data[3].Name, testing::InitialPSIName);
    ASSERT_EQ(page.Parts.size(), 1u);
    EXPECT_EQ(page.Parts[0].Heading, testing::NoResultText);
    EXPECT_TRUE(page.Parts[0].Lines.empty());
}

} // namespace
} // namespace viandor
