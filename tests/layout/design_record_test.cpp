// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design record: each input the mode reads as the calculation read it,
// with its unit and SI equivalent, in Tab order; the derived values; the
// result under its frame's caption; the state against the window now; and
// the record written as lines, one HTML table and tab-separated rows.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "engine/numbers.h"
#include "layout/binding.h"
#include "layout/design_record.h"
#include "layout/record_forms.h"
#include "layout/record_keeper.h"
#include "layout/release.h"
#include "tests/engine/sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace viandor {

void PrintTo(const RecordEntry& e, std::ostream* os) {
    *os << "{" << e.Name << " | " << e.Value << " | " << e.Unit << " | " << e.SIValue << " | "
        << e.SIUnit << " | " << e.Note << " | " << e.TechnicalValue << " | " << e.TechnicalUnit
        << "}";
}

namespace {

using testing::ExampleSheet;
using testing::FlexibleDesignCaptions;
using testing::RecordingBox;
using testing::ReliabilityName;
using testing::RigidDesignCaptions;
using testing::WorkedExample;

// The sheet as the window holds it once its mode is chosen.
DesignSheet Typed(const WorkedExample& example, bool traffic, std::string_view mark = ".") {
    DesignSheet sheet = ExampleSheet(example, traffic);
    sheet.DecimalMark = mark;
    PavementChosen(sheet);
    return sheet;
}

DesignSheet Calculated(DesignSheet sheet) {
    RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    return sheet;
}

// Every text of a sheet with the point turned into a comma, as a user of a
// comma desktop types them.
DesignSheet WithCommas(DesignSheet sheet) {
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input)
            std::replace((sheet.Texts.*text.Member).begin(), (sheet.Texts.*text.Member).end(), '.',
                         ',');
    return sheet;
}

// Rows of tests/expected_texts.h with every number written with `mark`: the
// check's names hold numbers too.
template <std::size_t N>
std::vector<RecordEntry> Marked(const testing::RecordCells (&rows)[N], char mark) {
    auto marked = [mark](std::string text) {
        std::replace(text.begin(), text.end(), '.', mark);
        return text;
    };
    std::vector<RecordEntry> entries;
    for (const testing::RecordCells& cells : rows)
        entries.push_back({marked(cells.Name),
                           marked(cells.Value),
                           cells.Unit,
                           marked(cells.SIValue),
                           cells.SIUnit,
                           {},
                           {},
                           {},
                           marked(cells.TechnicalValue),
                           cells.TechnicalUnit});
    return entries;
}

// The record of the guide's rigid design, row by row as RecordRows lists
// them before its check.
std::vector<RecordEntry> RigidRecord(char mark) {
    return Marked(testing::RigidExampleRecord, mark);
}

// An entry as the eye reads it, without the values its cells carry
// (checked on their own below).
RecordEntry Shown(RecordEntry entry) {
    entry.Number.reset();
    entry.SINumber.reset();
    entry.TechnicalNumber.reset();
    return entry;
}

std::vector<RecordEntry> Shown(std::vector<RecordEntry> entries) {
    for (RecordEntry& entry : entries)
        entry = Shown(entry);
    return entries;
}

// Where its parts stand in it: the pavement, analysis and reliability
// first, the inputs, the two derived values, the result last.
constexpr std::size_t FirstInput = 3, Derived = 2;

struct RecordCase {
    const char* Name;
    DesignSheet Sheet; // calculated
    std::vector<RecordEntry> Inputs;
    std::vector<RecordEntry> Derived;
    RecordEntry Result, ResultInFull;
    std::string Observation;
};

std::vector<RecordCase> Cases() {
    using testing::FlexibleExample;
    using testing::RigidExample;
    DesignSheet trailing = Typed(FlexibleExample, true);
    trailing.Texts.PSIi = "4.2 psi";
    trailing.Texts.Subgrade = " 5000 psi";
    // The traffic run of the guide's rigid design reads the slab where the
    // design reads the traffic, and gives the traffic.
    const std::vector<RecordEntry> rigid = RigidRecord(',');
    std::vector<RecordEntry> rigidInputs(rigid.begin() + FirstInput, rigid.end() - Derived - 1);
    rigidInputs.back() = rigid.back();
    rigidInputs.back().Value = "10";
    const std::vector<RecordEntry> rigidDerived(rigid.end() - Derived - 1, rigid.end() - 1);
    // The flexible inputs in Tab order: So, the two PSI, Mr with its SI
    // value, then what the analysis reads.
    auto flexible = [](std::string so, std::string finalPSI, std::string mr, std::string mrSI,
                       std::string mrTechnical, RecordEntry last) {
        return std::vector<RecordEntry>{{testing::SoRecordName, so, ""},
                                        {testing::InitialPSIName, "4.2", ""},
                                        {testing::FinalPSIName, finalPSI, ""},
                                        {testing::MrRecordName,
                                         mr,
                                         FlexibleDesignCaptions.Label5,
                                         mrSI,
                                         "MPa",
                                         {},
                                         {},
                                         {},
                                         mrTechnical,
                                         "kg/cm²"},
                                        last};
    };
    return {
        {"rigid traffic with the point under a comma desktop",
         Calculated(Typed(RigidExample, true, ",")),
         rigidInputs,
         rigidDerived,
         {"W18", "6,15E+06", "ESAL"},
         // The whole part, as the searches compare it: 6 147 824,6 axles.
         {"W18 (completo)", "6147824", "ESAL"},
         ""},
        {"flexible traffic with trailing text",
         Calculated(trailing),
         flexible("0.35", "2.3", "5000", "34.5", "352", {"SN", "5", ""}),
         {{"ZR", "-1.645", ""}, {"ΔPSI", "1.9", ""}},
         {"W18", "5.18E+06", "ESAL"},
         {"W18 (completo)", "5178378", "ESAL"},
         ""},
        {"flexible traffic of SN 4.6, whose traffic's fraction rounds up",
         [] {
             DesignSheet sheet = Typed(FlexibleExample, true);
             sheet.Texts.AnalysisInput = "4.6";
             return Calculated(sheet);
         }(),
         flexible("0.35", "2.3", "5000", "34.5", "352", {"SN", "4.6", ""}),
         {{"ZR", "-1.645", ""}, {"ΔPSI", "1.9", ""}},
         {"W18", "2.87E+06", "ESAL"},
         {"W18 (completo)", "2870450", "ESAL"},
         ""},
        {"flexible design below the nomograph",
         Calculated(Typed(testing::ThinFlexible, false)),
         flexible("0.45", "2.5", "40000", "276", "2810", {"W18", "50000", "ESAL"}),
         {{"ZR", "0.000", ""}, {"ΔPSI", "1.7", ""}},
         {"SN", "0.76", ""},
         {},
         testing::SNWarning},
        // The slab found is thinner than the nomograph's thinnest, which is
        // shown: the SI value is of the slab shown.
        {"rigid design at the minimum slab",
         Calculated(Typed(testing::MinimumRigid, false)),
         {{testing::SoRecordName, "0.35", ""},
          {testing::InitialPSIName, "4.2", ""},
          {testing::FinalPSIName, "2.5", ""},
          {testing::KRecordName, "50", RigidDesignCaptions.Label5, "13.6", "MPa/m"},
          // The guide's concrete.
          RigidRecord('.')[FirstInput + 4],
          RigidRecord('.')[FirstInput + 5],
          {testing::JRecordName, "3.2", ""},
          {testing::CdRecordName, "1", ""},
          {"W18", "50000", "ESAL"}},
         {{"ZR", "0.000", ""}, {"ΔPSI", "1.7", ""}},
         // The window's "5.00 mín." as a number and words.
         {"D", "5.00", "plg", "12.7", "cm", {}, {}, "espesor mínimo del nomograma (5 plg)"},
         {},
         testing::MinimumWarning},
    };
}

// The guide's rigid design, typed with commas, is the record stated once for
// every face.
TEST(DesignRecord, TheGuidesRigidDesignAsEveryFaceHoldsIt) {
    const DesignRecord record = RecordOf(
        Calculated(WithCommas(Typed(testing::RigidExample, false, ","))), RecordState::Current);
    std::vector<RecordEntry> rows = Marked(testing::RecordProjectRows, ',');
    const std::vector<RecordEntry> data = RigidRecord(',');
    const std::vector<RecordEntry> check = Marked(testing::RigidExampleCheck, ',');
    rows.insert(rows.end(), data.begin(), data.end());
    rows.insert(rows.end(), check.begin(), check.end());
    EXPECT_EQ(Shown(RecordRows(record)), rows);
    EXPECT_EQ(Shown(CheckRows(record)), check);
    EXPECT_EQ(record.ResultInFull.Value, "");
    EXPECT_EQ(record.Observation.Value, "");
}

TEST(DesignRecord, EachValueAsTheCalculationReadItWithItsSIEquivalent) {
    for (const RecordCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const DesignRecord record = RecordOf(c.Sheet, RecordState::Current);
        EXPECT_EQ(Shown(record.Inputs), c.Inputs);
        EXPECT_EQ(Shown(record.Derived), c.Derived);
        EXPECT_EQ(Shown(record.Result), c.Result);
        EXPECT_EQ(Shown(record.ResultInFull), c.ResultInFull);
        EXPECT_EQ(record.Observation.Value, c.Observation);
    }
}

// Every SI and technical figure with three significant figures, trailing
// zeros written: the factors worked out here from the pound-force
// (4.4482216152605 N), the inch (2.54 cm) and the kilogram-force (9.80665 N).
TEST(DesignRecord, EveryConvertedFigureHasThreeSignificantFigures) {
    const double psiToMPa = 4.4482216152605 / (0.0254 * 0.0254) / 1e6;
    const double psiToKg = 4.4482216152605 / 9.80665 / (2.54 * 2.54);
    struct Case {
        double Value;
        const char* Unit;
        const char* SI;
        const char* SIUnit;
        const char* Technical; // kg/cm², for a stress
        double Exact, ExactTechnical;
    };
    const Case cases[]{
        {4500, "psi", "31,0", "MPa", "316", 4500 * psiToMPa, 4500 * psiToKg},
        {626, "psi", "4,32", "MPa", "44,0", 626 * psiToMPa, 626 * psiToKg},
        {5000000, "psi", "34500", "MPa", "352000", 5000000 * psiToMPa, 5000000 * psiToKg},
        {5.5, "plg", "14,0", "cm", "", 5.5 * 2.54, 0},
        {3.7798, "plg", "9,60", "cm", "", 3.7798 * 2.54, 0},
        {72, "pci", "19,5", "MPa/m", "", 72 * psiToMPa / 0.0254, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SI);
        const SIQuantity si = ToSI(c.Value, c.Unit, ",");
        EXPECT_EQ(si.Value.Text, c.SI);
        EXPECT_EQ(si.Unit, c.SIUnit);
        // The cell keeps the figure shown, within half its last place.
        EXPECT_NEAR(si.Value.Cell.Value, c.Exact, 0.005 * c.Exact);
        EXPECT_EQ(si.Technical.Text, c.Technical);
        EXPECT_EQ(si.TechnicalUnit, *c.Technical ? "kg/cm²" : "");
        if (*c.Technical) {
            EXPECT_NEAR(si.Technical.Cell.Value, c.ExactTechnical, 0.005 * c.ExactTechnical);
        }
    }
    EXPECT_EQ(ToSI(0, "psi", ",").Value.Text, "0");
    EXPECT_TRUE(ToSI(4500, "ESAL", ",").Unit.empty());
}

TEST(DesignRecord, NamesTheModeAndTheReliabilityLevel) {
    const DesignRecord record =
        RecordOf(Calculated(Typed(testing::RigidExample, false, ",")), RecordState::Current);
    EXPECT_EQ(record.Title, testing::RecordHeading(Version));
    EXPECT_EQ(record.Pavement, (RecordEntry{"Tipo de Pavimento", "Pavimento rígido", ""}));
    EXPECT_EQ(record.Analysis,
              (RecordEntry{"Tipo de Análisis", RigidDesignCaptions.Option2_0, ""}));
    EXPECT_EQ(Shown(record.Reliability), (RecordEntry{ReliabilityName, "95", "%"}));
    EXPECT_EQ(record.ResultCaption, RigidDesignCaptions.Frame6);

    DesignSheet tenths = Typed(testing::ThickRigid, false, ",");
    EXPECT_EQ(RecordOf(tenths, RecordState::NoResult).Reliability.Value, "99,99");
}

// The rigid inputs are greyed in flexible mode: the record leaves them out.
TEST(DesignRecord, AFlexibleRunLeavesOutTheRigidInputs) {
    DesignSheet sheet = Typed(testing::FlexibleExample, false);
    sheet.Texts.Ec = "5000000"; // left over from a rigid design
    const DesignRecord record = RecordOf(Calculated(sheet), RecordState::Current);
    for (const RecordEntry& input : record.Inputs)
        EXPECT_EQ(input.Name.find("Ec"), std::string::npos) << input.Name;
    EXPECT_EQ(record.Inputs.size(), 5u);
}

// Before any result the record lists only what is typed, read as it would
// be, says there is no result and that no level is chosen.
TEST(DesignRecord, WithoutAResultOnlyTheTypedInputsAreListed) {
    DesignSheet sheet;
    StartUp(sheet);
    sheet.Texts.PSIi = "4.2 psi";
    const DesignRecord record = RecordOf(sheet, RecordState::NoResult);
    EXPECT_EQ(record.Pavement.Value, "Pavimento flexible");
    EXPECT_EQ(record.Analysis.Value, FlexibleDesignCaptions.Option2_0);
    EXPECT_EQ(record.Reliability, (RecordEntry{ReliabilityName, testing::NoLevelChosenText, ""}));
    EXPECT_EQ(Shown(record.Inputs),
              (std::vector<RecordEntry>{{testing::InitialPSIName, "4.2", ""}}));
    EXPECT_TRUE(record.Derived.empty());
    EXPECT_EQ(record.Result.Value, "");
    EXPECT_TRUE(CheckRows(record).empty());
    EXPECT_EQ(StateLine(record), testing::NoResultText);
}

// The keeper holds the sheet of the last successful "Calcular": its record
// and the window's picture stay of it, and say when the window changed since.
TEST(RecordKeeper, RecordsTheLastCalculationAgainstTheWindowNow) {
    const DesignSheet calculated = Calculated(Typed(testing::RigidExample, false));
    const struct {
        const char* Name;
        void (*Change)(DesignSheet&, RecordKeeper&);
        RecordState State;
    } cases[]{
        {"nothing changed", [](DesignSheet&, RecordKeeper&) {}, RecordState::Current},
        {"the same text typed again", [](DesignSheet& s, RecordKeeper&) { s.Texts.So = "0.29"; },
         RecordState::Current},
        {"a field", [](DesignSheet& s, RecordKeeper&) { s.Texts.AnalysisInput = "6000000"; },
         RecordState::Stale},
        {"the analysis",
         [](DesignSheet& s, RecordKeeper&) { ChooseAnalysis(s, AnalysisType::Traffic); },
         RecordState::Stale},
        {"the reliability",
         [](DesignSheet& s, RecordKeeper&) { s.Texts.Reliability = "99 %  Zr=-2.327"; },
         RecordState::Stale},
        {"a refusal, the data the same",
         [](DesignSheet& s, RecordKeeper& keeper) { keeper.Calculated(s, true); },
         RecordState::Stale},
        {"a fresh start", [](DesignSheet&, RecordKeeper& keeper) { keeper.Forget(); },
         RecordState::NoResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordKeeper keeper;
        keeper.Calculated(calculated, false);
        DesignSheet now = calculated;
        c.Change(now, keeper);
        EXPECT_EQ(keeper.StateAgainst(now), c.State);
        const DesignRecord record = keeper.Record(now);
        EXPECT_EQ(record.State, c.State);
        if (c.State == RecordState::NoResult) {
            EXPECT_EQ(&keeper.Recorded(now), &now);
            continue;
        }
        // The picture and the record are of the calculated sheet.
        EXPECT_EQ(keeper.Recorded(now).Texts.AnalysisInput, "5100000");
        EXPECT_EQ(keeper.Recorded(now).Texts.Result, "10.00");
        EXPECT_EQ(record.Result.Value, "10.00");
        EXPECT_EQ(record.Inputs.back().Value, "5100000");
    }
}

// The same record as print lines, one HTML table and tab-separated rows,
// each row with five cells and each number a bare number.
TEST(RecordForms, OneTableInEveryForm) {
    DesignRecord record = RecordOf(Calculated(WithCommas(Typed(testing::RigidExample, false, ","))),
                                   RecordState::Stale);
    const std::vector<RecordEntry> rows = RecordRows(record);
    ASSERT_EQ(rows.size(), 4 + 3 + 9 + 2 + 1 + std::size(testing::RigidExampleCheck));
    EXPECT_EQ(LineOf(rows[18]), "D: 10,00 plg (25,4 cm)");
    EXPECT_EQ(LineOf(rows[6]), ReliabilityName + ": 95 %");
    EXPECT_EQ(LineOf(rows[4]), "Tipo de Pavimento: Pavimento rígido");
    EXPECT_EQ(LineOf(rows[12]),
              "Módulo de rotura del concreto - Sc: 650 psi (4,48 MPa; 45,7 kg/cm²)");
    EXPECT_EQ(LineOf(rows[0]), "Proyecto: ");

    record.Observation.Value = "a < b & c\td";
    const std::string html = RecordHtml(record, "13 de diciembre de 2026");
    // The heading a one-line paragraph, the text declared Spanish.
    EXPECT_NE(html.find("<p><b>" + record.Title + "</b></p>"), std::string::npos);
    EXPECT_EQ(html.find("<h1"), std::string::npos);
    EXPECT_EQ(html.find("<html lang=\"es\""), 0u);
    EXPECT_NE(html.find(testing::DataChangedText), std::string::npos);
    EXPECT_EQ(html.find("<table"), html.rfind("<table"));
    EXPECT_NE(html.find("<tr><td>D</td><td sdval=\"10\" sdnum=\"1033;0;0.00\" x:num=\"10\" "
                        "style=\"mso-number-format:&quot;0.00&quot;\">10,00</td><td>plg</td>"
                        "<td sdval=\"25.4\" sdnum=\"1033;0;0.0\" x:num=\"25.4\" "
                        "style=\"mso-number-format:&quot;0.0&quot;\">25,4</td><td>cm</td><td></td>"
                        "<td></td></tr>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>a &lt; b &amp; c\td</td>"), std::string::npos);

    const std::string tsv = RecordTsv(record, "13 de diciembre de 2026");
    std::string headings;
    for (const char* heading : testing::RecordHeadings)
        headings += (headings.empty() ? "" : "\t") + std::string(heading);
    EXPECT_EQ(tsv.find(record.Title + "\r\n13 de diciembre de 2026\r\n" + testing::DataChangedText +
                       "\r\n" + headings + "\r\n"),
              0u);
    EXPECT_NE(tsv.find("\r\n" + testing::KRecordName + "\t72\t" + RigidDesignCaptions.Label5 +
                       "\t19,5\tMPa/m\t\t\r\n"),
              std::string::npos);
    EXPECT_NE(tsv.find("\r\nD\t10,00\tplg\t25,4\tcm\t\t\r\n"), std::string::npos);
    EXPECT_NE(
        tsv.find("\r\nMódulo de rotura del concreto - Sc\t650\tpsi\t4,48\tMPa\t45,7\tkg/cm²\r\n"),
        std::string::npos);
    EXPECT_NE(tsv.find("\r\nD, iteración anterior\t9,6835\tplg\t24,6\tcm\t\t\r\nSuma de los "
                       "términos\t6,6972\t\t\t\t\t\r\nW18 que soporta\t4979706\tESAL\t\t\t\t\r\n"
                       "Frente al W18 de diseño\t< 5100000: no alcanza\t\t\t\t\t\r\n"),
              std::string::npos);
    EXPECT_NE(tsv.find("\r\nConclusión\tW18 de diseño 5100000 ESAL ≤ W18 que soporta D = 10,00 "
                       "plg, 6147824 ESAL: cumple\t\t\t\t\t\r\n"),
              std::string::npos);
    // The tab inside the observation is no cell of its own.
    EXPECT_NE(tsv.find("\r\nObservaciones\ta < b & c d\t\t\t\t\t\r\n"), std::string::npos);
}

// Every number of the copied HTML carries its value in the forms
// spreadsheets read whatever their regional setting (the page's or the
// program's mark may differ from the spreadsheet's), with a format that
// keeps the figure shown; the words stay words.
TEST(RecordForms, EachNumberCellHoldsItsValueWhateverTheMark) {
    struct Cell {
        const char* Shown; // with a point; the comma page shows it with a comma
        const char* Value;
        const char* Format;
    };
    const Cell traffic[]{
        {"-1.645", "-1.645", "0.000"},       // ZR, the list's three decimals
        {"1.7", "1.7", "General"},           // ΔPSI
        {"19.5", "19.5", "0.0"},             // k in SI, its three figures kept
        {"45.7", "45.7", "0.0"},             // Sc in kg/cm²
        {"6.15E+06", "6150000", "0.00E+00"}, // the rounded traffic stays rounded
        {"6147824", "6147824", "General"},   // beside its whole part
        {"10", "10", "General"},             // the slab as read
    };
    for (const char* mark : {".", ","}) {
        SCOPED_TRACE(mark);
        const std::string html = RecordHtml(
            RecordOf(Calculated(Typed(testing::RigidExample, true, mark)), RecordState::Current),
            "14 de diciembre de 2026");
        EXPECT_NE(html.find("xmlns:x=\"urn:schemas-microsoft-com:office:excel\""),
                  std::string::npos);
        for (const Cell& cell : traffic) {
            std::string shown = cell.Shown;
            std::replace(shown.begin(), shown.end(), '.', *mark);
            EXPECT_NE(html.find("<td sdval=\"" + std::string(cell.Value) + "\" sdnum=\"1033;0;" +
                                cell.Format + "\" x:num=\"" + cell.Value +
                                "\" style=\"mso-number-format:&quot;" + cell.Format + "&quot;\">" +
                                shown + "</td>"),
                      std::string::npos)
                << cell.Shown;
        }
        EXPECT_NE(html.find("<td>ESAL</td>"), std::string::npos);
        EXPECT_NE(html.find("<tr><td>Tipo de Pavimento</td><td>Pavimento rígido</td>"),
                  std::string::npos);
    }
}

// "W18 (completo)" is the whole part the searches compare with a traffic
// asked for: a design for it needs no more than the structural number that
// carries it, and one axle more needs the next.
TEST(DesignRecord, TheTrafficInFullIsTheMostTheStructuralNumberCarries) {
    for (const char* sn : {"4.6", "5", "3.17"}) {
        SCOPED_TRACE(sn);
        DesignSheet traffic = Typed(testing::FlexibleExample, true);
        traffic.Texts.AnalysisInput = sn;
        const DesignRecord record = RecordOf(Calculated(traffic), RecordState::Current);
        const double whole = ReadNumber(record.ResultInFull.Value);
        for (const auto& [asked, expected] :
             {std::pair{whole, ReadNumber(sn)}, std::pair{whole + 1, ReadNumber(sn) + 0.01}}) {
            DesignSheet design = Typed(testing::FlexibleExample, false);
            design.Texts.AnalysisInput = FormatNumber(asked, NumberPattern::Plain);
            EXPECT_DOUBLE_EQ(ReadNumber(Calculated(design).Texts.Result), expected)
                << design.Texts.AnalysisInput;
        }
    }
}

} // namespace
} // namespace viandor
