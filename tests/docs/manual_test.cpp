// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's manual read as the program's own word: every worked example
// gives the engine's figures, every range its bounds, every reading its
// value, and the texts it quotes are exactly those the program shows, all
// of them. The manual itself is the table of examples, so an engineer and
// this test read the same figures and neither can drift from the other.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "engine/rigid.h"
#include "layout/binding.h"
#include "layout/design_record.h"
#include "layout/printed_page.h"
#include "layout/record_forms.h"
#include "manual_examples.h"
#include "manual_text.h"
#include "stated_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace viandor {
namespace {

using testing::Calculated;
using testing::Collect;
using testing::Examples;
using testing::ExpectBounds;
using testing::FieldOf;
using testing::Fits;
using testing::InMode;
using testing::ManualExample;
using testing::ManualTable;
using testing::Number;
using testing::Outcome;
using testing::QuotedTexts;
using testing::RangeField;
using testing::RangeFields;
using testing::ReadManual;
using testing::Tables;
using testing::Text;

const std::string Manual = ReadManual();

// The first worked example of an analysis the mode fits.
const ManualExample& ExampleOf(const std::vector<ManualExample>& examples, Fits mode) {
    for (const ManualExample& example : examples) {
        if (InMode(mode, example.Sheet))
            return example;
    }
    static const ManualExample none;
    ADD_FAILURE() << "the manual has no worked example of this analysis";
    return none;
}

TEST(Manual, WorkedExamplesGiveTheProgramsFigures) {
    const std::vector<ManualExample> examples = Examples(Manual);
    ASSERT_FALSE(examples.empty()) << "no \"| Dato | Valor |\" table found in " << VIANDOR_MANUAL;
    for (const ManualExample& example : examples) {
        SCOPED_TRACE(example.Name);
        EXPECT_EQ(example.Problems, std::vector<std::string>{});
        const Outcome run = Calculated(example.Sheet);
        EXPECT_EQ(run.Box.Texts, std::vector<std::string>{});
        EXPECT_EQ(run.Sheet.Texts.Result, example.Result);
        EXPECT_EQ(run.Sheet.Texts.Observation, example.Observation);
        if (example.Trials) {
            EXPECT_EQ(run.Sheet.Trials, Number(*example.Trials));
        }
        if (example.LastTraffic) {
            EXPECT_EQ(std::floor(run.Sheet.W), Number(*example.LastTraffic));
        }
        if (example.Traffic) {
            EXPECT_EQ(std::floor(run.Sheet.W18), Number(*example.Traffic));
        }

        // Under a comma the number takes the comma; "5.00 mín." is the
        // program's own text and keeps its point.
        DesignSheet comma = example.Sheet;
        comma.DecimalMark = ",";
        std::string expected = example.Result;
        if (expected != "5.00 mín.")
            std::replace(expected.begin(), expected.end(), '.', ',');
        EXPECT_EQ(Calculated(comma).Sheet.Texts.Result, expected);
    }
}

TEST(Manual, ReliabilityListIsTheProgramsList) {
    std::vector<std::vector<std::string>> listed;
    for (const ManualTable& table : Tables(Manual)) {
        if (table.Header == std::vector<std::string>{"Etiqueta de la lista", "Zr"})
            listed = table.Rows;
    }
    ASSERT_EQ(listed.size(), ReliabilityTable.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        ASSERT_EQ(listed[i].size(), 2u);
        EXPECT_EQ(listed[i][0], ReliabilityTable[i].Label) << i;
        EXPECT_EQ(Number(listed[i][1]), ReliabilityTable[i].Zr) << i;
    }
}

TEST(Manual, FieldTextsReadAsTheManualSays) {
    DesignSheet sheet = ExampleOf(Examples(Manual), Fits::FlexibleTraffic).Sheet;
    int rows = 0;
    for (const ManualTable& table : Tables(Manual)) {
        if (table.Header != std::vector<std::string>{"Texto escrito", "Valor leído"})
            continue;
        for (const auto& row : table.Rows) {
            ASSERT_EQ(row.size(), 2u);
            sheet.Texts.So = row[0]; // So, read before any check can refuse it
            EXPECT_EQ(Calculated(sheet).Sheet.So, Number(row[1])) << '"' << row[0] << '"';
            ++rows;
        }
    }
    EXPECT_GT(rows, 0) << "no \"| Texto escrito | Valor leído |\" table";
}

// The slab a search would give that stopped at the first trial reaching the
// traffic, without first walking down the falling branch above b.
std::string FirstReachingSlab(const DesignSheet& checked, double W18) {
    const RigidValues values = RigidValuesOf(checked);
    double D = RigidSearchStart(values) + 0.1;
    while (IntegerPart(RigidW18(values, D)) < IntegerPart(W18))
        D = D + 0.1;
    D = RoundUpToHalfInch(D);
    return D > 5 ? FormatNumber(D, NumberPattern::Fixed) : "5.00 mín.";
}

// The manual's comparison of that search with the program's, on its k = 500
// example: both columns as the manual states them.
TEST(Manual, FallingBranchComparisonHolds) {
    const std::vector<ManualExample> examples = Examples(Manual);
    const auto stiff = std::find_if(examples.begin(), examples.end(), [](const ManualExample& e) {
        return InMode(Fits::RigidDesign, e.Sheet) && e.Sheet.Texts.Subgrade == "500";
    });
    ASSERT_NE(stiff, examples.end()) << "no worked example of a rigid design with k = 500";
    int rows = 0;
    for (const ManualTable& table : Tables(Manual)) {
        if (table.Header !=
            std::vector<std::string>{"W18 pedido (ESAL)",
                                     "Deteniéndose en la primera prueba que alcanza", "Viandor"})
            continue;
        for (const auto& row : table.Rows) {
            ASSERT_EQ(row.size(), 3u);
            SCOPED_TRACE(row[0]);
            DesignSheet sheet = stiff->Sheet;
            sheet.Texts.AnalysisInput = row[0];
            const Outcome run = Calculated(sheet);
            EXPECT_EQ(run.Sheet.Texts.Result, row[2]);
            EXPECT_EQ(FirstReachingSlab(run.Sheet, run.Sheet.W18), row[1]);
            ++rows;
        }
    }
    EXPECT_GT(rows, 0) << "no comparison of the search that stops at the first trial";
}

struct StatedRange {
    const RangeField* Field;
    double Low, High;
};

// The rows of the input table whose accepted range is "low – high".
std::vector<StatedRange> StatedRanges() {
    std::vector<StatedRange> ranges;
    for (const ManualTable& table : Tables(Manual)) {
        const auto column = std::find(table.Header.begin(), table.Header.end(), "Rango aceptado");
        if (table.Header.empty() || table.Header[0] != "Símbolo" || column == table.Header.end())
            continue;
        for (const auto& row : table.Rows) {
            const std::string& range = row.at(column - table.Header.begin());
            const std::size_t dash = range.find(" – ");
            if (dash == std::string::npos)
                continue;
            const RangeField* field = FieldOf(row[0]);
            EXPECT_NE(field, nullptr) << "a range for an unknown symbol: " << row[0];
            if (field) {
                ranges.push_back({field, Number(range.substr(0, dash)),
                                  Number(range.substr(dash + std::string(" – ").size()))});
            }
        }
    }
    return ranges;
}

TEST(Manual, AcceptedRangesAreTheProgramsBounds) {
    const std::vector<ManualExample> examples = Examples(Manual);
    const std::vector<StatedRange> ranges = StatedRanges();
    ASSERT_EQ(ranges.size(), RangeFields().size()) << "every symbol states its range";
    for (const StatedRange& range : ranges) {
        ExpectBounds(*range.Field, range.Low, range.High,
                     ExampleOf(examples, range.Field->Mode).Sheet);
    }
}

// A value typed with thousands separators ("5,000", "15,500", "5.000.000")
// reads as its first group with the next as decimals, from 1 up to 1000.
// Where a range accepts such a value, it must refuse what it reads as, or
// the slip would pass unseen. Each first group is typed with the least and
// the greatest digits after it; what they read as bounds all the others.
TEST(Manual, GroupedThousandsAreRefused) {
    const std::vector<ManualExample> examples = Examples(Manual);
    int checked = 0;
    for (const StatedRange& range : StatedRanges()) {
        if (!range.Field->Field)
            continue;
        const DesignSheet base = ExampleOf(examples, range.Field->Mode).Sheet;
        for (double group = 1000; group <= range.High; group *= 1000) {
            const double first = std::floor(std::max(range.Low, group) / group);
            const double last = std::min(999.0, std::floor(range.High / group));
            for (double lead = first; lead <= last; ++lead) {
                for (const char* separator : {",", "."}) {
                    for (const char* next : {"000", "999"}) {
                        std::string text = Text(lead) + separator + next;
                        for (double g = group; g >= 1e6; g /= 1000)
                            text += std::string(separator) + "000";
                        DesignSheet sheet = base;
                        sheet.Texts.*range.Field->Field = text;
                        EXPECT_EQ(Calculated(sheet).Box.Texts.size(), 1u)
                            << range.Field->Symbol << " " << text;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 0) << "no range reaches the thousands";
}

// Runs the four analyses at every corner of the manual's ranges (each value
// at its low or high bound, the reliability at its lowest or highest level)
// and with every field empty, not a number, negative, zero, huge or typed
// with a comma, and with serviceability values far off the usual scale.
std::set<std::string> EverythingTheProgramShows() {
    const std::vector<ManualExample> examples = Examples(Manual);
    const std::vector<StatedRange> ranges = StatedRanges();
    std::set<std::string> shown;
    for (const Fits analysis :
         {Fits::FlexibleDesign, Fits::FlexibleTraffic, Fits::RigidDesign, Fits::RigidTraffic}) {
        const DesignSheet base = ExampleOf(examples, analysis).Sheet;
        std::vector<const StatedRange*> corners;
        for (const StatedRange& range : ranges) {
            if (InMode(range.Field->Mode, base))
                corners.push_back(&range);
        }
        for (unsigned mask = 0; mask < (2u << corners.size()); ++mask) {
            DesignSheet sheet = base;
            sheet.Texts.Reliability =
                (mask & 1) ? ReliabilityTable.back().Label : ReliabilityTable.front().Label;
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const bool high = mask & (2u << i);
                corners[i]->Field->Type(sheet, high ? corners[i]->High : corners[i]->Low);
            }
            Collect(Calculated(sheet), shown);
        }
        for (std::string SheetTexts::*field :
             {&SheetTexts::Reliability, &SheetTexts::Ec, &SheetTexts::So, &SheetTexts::PSIi,
              &SheetTexts::PSIf, &SheetTexts::Subgrade, &SheetTexts::AnalysisInput, &SheetTexts::Sc,
              &SheetTexts::J, &SheetTexts::Cd}) {
            for (const char* text : {"", "abc", "-1", "0", "1e999", "4,5"}) {
                DesignSheet sheet = base;
                sheet.Texts.*field = text;
                Collect(Calculated(sheet), shown);
            }
        }
        // Two cells pasted into one field, as the manual's list shows it.
        {
            DesignSheet sheet = base;
            sheet.Texts.PSIi = "4.5\t2.5";
            Collect(Calculated(sheet), shown);
        }
        for (const auto& [initial, terminal] : {std::pair{"3000", "2999"}, {"-2999", "-3000"}}) {
            DesignSheet sheet = base;
            sheet.Texts.PSIi = initial;
            sheet.Texts.PSIf = terminal;
            Collect(Calculated(sheet), shown);
        }
    }
    return shown;
}

// The record of a worked example calculated with the decimal comma, typed
// into a started window, whose modes give the record its captions.
DesignRecord RecordOfExample(const ManualExample& example) {
    DesignSheet sheet;
    StartUp(sheet);
    ChoosePavement(sheet, example.Sheet.Pavement);
    ChooseAnalysis(sheet, example.Sheet.Analysis);
    sheet.Texts.*ReliabilityCombo.Text = example.Sheet.Texts.*ReliabilityCombo.Text;
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input)
            sheet.Texts.*text.Member = example.Sheet.Texts.*text.Member;
    sheet.DecimalMark = ",";
    return RecordOf(Calculated(sheet).Sheet, RecordState::Current);
}

// The design record's own texts, and its lines for each worked example
// written with the decimal comma, as the manual quotes them.
std::set<std::string> WhatTheRecordSays() {
    std::set<std::string> said;
    for (std::string_view text : {NoResult, DataChanged, NoLevelChosen, RecordCopied, ResultCopied,
                                  ClipboardRefused, CheckHeading})
        said.emplace(text);
    for (const ManualExample& example : Examples(Manual))
        for (const RecordEntry& row : RecordRows(RecordOfExample(example)))
            said.insert(LineOf(row));
    return said;
}

// The check of the guide's two designs (Mr = 5000 psi, k = 72 pci), as the
// record prints its table with the decimal comma: the manual shows each, the
// heading of a column on one line, and log10 W18 before it.
TEST(Manual, ShowsTheChecksOfTheGuidesDesignsAsTheRecordPrintsThem) {
    const std::vector<ManualExample> examples = Examples(Manual);
    const std::vector<ManualTable> tables = Tables(Manual);
    for (const auto& [design, subgrade] :
         {std::pair{Fits::FlexibleDesign, "5000"}, std::pair{Fits::RigidDesign, "72"}}) {
        const auto example = std::find_if(examples.begin(), examples.end(), [&](const auto& e) {
            return InMode(design, e.Sheet) && e.Sheet.Texts.Subgrade == subgrade;
        });
        ASSERT_NE(example, examples.end()) << subgrade;
        SCOPED_TRACE(example->Name);
        const DesignRecord record = RecordOfExample(*example);
        const PrintedPage page = PrintedPageOf(record, "");
        const PrintedTable& table = page.Parts.back().Table;
        ASSERT_FALSE(table.Rows.empty());
        std::vector<std::string> header{"Concepto"};
        for (auto column = table.Columns.begin() + 1; column != table.Columns.end(); ++column) {
            std::string text = *column;
            if (const std::size_t end = text.find('\n'); end != std::string::npos)
                text.replace(end, 1, ", ");
            header.push_back(text);
        }
        const auto shown = std::find_if(tables.begin(), tables.end(),
                                        [&](const ManualTable& t) { return t.Header == header; });
        ASSERT_NE(shown, tables.end()) << "no table headed " << header[1];
        EXPECT_EQ(shown->Rows, table.Rows);
        const std::string target = "log10 W18 = log10 " + example->Sheet.Texts.AnalysisInput +
                                   " =\n" + record.Check.Target.Text;
        const std::string flowing = "log10 W18 = log10 " + example->Sheet.Texts.AnalysisInput +
                                    " = " + record.Check.Target.Text;
        EXPECT_TRUE(Manual.find(target) != std::string::npos ||
                    Manual.find(flowing) != std::string::npos)
            << flowing;
    }
}

TEST(Manual, QuotesEveryTextTheProgramShowsAndNoOther) {
    const std::set<std::string> quoted = QuotedTexts(Manual);
    const std::set<std::string> shown = EverythingTheProgramShows();
    const std::set<std::string> recorded = WhatTheRecordSays();
    for (const std::string& text : quoted)
        EXPECT_TRUE(shown.contains(text) || recorded.contains(text))
            << "quoted, never shown: «" << text << "»";
    for (const std::string& text : shown)
        EXPECT_TRUE(quoted.contains(text)) << "shown, never quoted: «" << text << "»";
}

} // namespace
} // namespace viandor
