// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record's check ("Comprobación"), held against the guide's equations
// worked out here at the values the check names: a typed value, where a
// design search stopped and the grid value before it, the slab reported.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "engine/rigid.h"
#include "layout/design_record.h"
#include "layout/record_forms.h"
#include "tests/engine/sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>

namespace viandor {

void PrintTo(const RecordEntry& e, std::ostream* os);

namespace {

using testing::WorkedExample;

// The equations and their terms as a reviewer reads them.
const std::string FlexibleEquation =
    "log10 W18 = ZR·So + 9.36·log10(SN + 1) − 0.20 + log10(ΔPSI/2.7)/(0.40 + 1094/(SN + 1)^5.19) "
    "+ 2.32·log10 Mr − 8.07";
const std::string RigidEquation =
    "log10 W18 = ZR·So + 7.35·log10(D + 1) − 0.06 + log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46) + "
    "(4.22 − 0.32·PSIf)·log10 Q";

std::string Four(double value) { return FormatDecimals(value, 4); }

// A figure's cell as a spreadsheet keeps it: the value as written, and the
// format that shows it so.
CellNumber Kept(const std::string& written, std::string format) {
    return {ReadNumber(written), std::move(format)};
}

// A term, a sum or log10 W18: four decimals, in a cell that keeps them.
RecordEntry Figure4(std::string name, double value) {
    RecordEntry row{std::move(name), Four(value), ""};
    row.Number = Kept(row.Value, "0.0000");
    return row;
}

// The terms at a value, worked out from the guide's equation, their sum,
// and for a slab the ratio Q its last term reads, which the sum does not add.
struct Worked {
    std::vector<RecordEntry> Terms;
    double Sum;
    std::optional<double> Q;
};

Worked FlexibleTerms(const FlexibleValues& v, double SN) {
    const double terms[] = {v.Zr * v.So, 9.36 * std::log10(SN + 1) - 0.20,
                            std::log10((v.PSIi - v.PSIf) / 2.7) /
                                (0.40 + 1094 / std::pow(SN + 1, 5.19)),
                            2.32 * std::log10(v.Mr) - 8.07};
    return {{Figure4("ZR·So", terms[0]), Figure4("9.36·log10(SN + 1) − 0.20", terms[1]),
             Figure4("log10(ΔPSI/2.7)/(0.40 + 1094/(SN + 1)^5.19)", terms[2]),
             Figure4("2.32·log10 Mr − 8.07", terms[3])},
            terms[0] + terms[1] + terms[2] + terms[3],
            std::nullopt};
}

Worked RigidTerms(const RigidValues& v, double D) {
    const double D075 = std::pow(D, 0.75);
    const double Q =
        v.Sc * v.Cd * (D075 - 1.132) / (215.63 * v.J * (D075 - 18.42 / std::pow(v.Ec / v.k, 0.25)));
    const double terms[] = {v.Zr * v.So, 7.35 * std::log10(D + 1) - 0.06,
                            std::log10((v.PSIi - v.PSIf) / 3) /
                                (1 + 16240000 / std::pow(D + 1, 8.46)),
                            (4.22 - 0.32 * v.PSIf) * std::log10(Q)};
    return {{Figure4("ZR·So", terms[0]), Figure4("7.35·log10(D + 1) − 0.06", terms[1]),
             Figure4("log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46)", terms[2]),
             Figure4("(4.22 − 0.32·PSIf)·log10 Q", terms[3])},
            terms[0] + terms[1] + terms[2] + terms[3],
            Q};
}

// The whole ESAL a sum carries, as the searches cut a traffic.
double Carried(double sum) { return std::floor(std::pow(10.0, sum)); }

// A value the check takes the terms at, as its row names and writes it, in
// centimetres, and the search's trial it is (0: typed or reported, taken as
// written); without terms, only their sum is shown.
struct Place {
    std::string Name, Value, SI = "";
    int Trial = 0;
    bool Terms = true;
};

// The grid value a search tries at `trial`, its steps added one by one from
// the first: 0.01 for SN, and for D 0.1 above the larger pole of the ratio.
double GridValue(const WorkedExample& e, int trial) {
    double value = 0.01, step = 0.01;
    if (e.Rigid) {
        const RigidValues v = testing::RigidValuesOf(e);
        value = std::max(std::pow(1.132, 4 / 3.0),
                         std::pow(18.42 / std::pow(v.Ec / v.k, 0.25), 4 / 3.0)) +
                0.1;
        step = 0.1;
    }
    for (int i = 1; i < trial; ++i)
        value = value + step;
    return value;
}

// The format that keeps an SI figure's three significant figures: as many
// decimals as it is written with.
std::string ThreeFiguresFormat(const std::string& written) {
    const std::size_t point = written.find('.');
    return point == std::string::npos ? "0" : "0." + std::string(written.size() - point - 1, '0');
}

struct CheckCase {
    const char* Name;
    const WorkedExample* Example;
    bool Traffic;
    std::vector<Place> Places;
    // The sheet's decimal mark, and what is typed in place of the example's
    // analysis input (empty: the example's own).
    std::string_view Mark = ".";
    std::string Typed = "";
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.Name; }

// The rows the check of `c` holds, its numbers with a point, each figure
// with its cell: four decimals for the terms, the sums and the grid values,
// two for a slab reported, none fixed for a value typed or in SI units.
std::vector<RecordEntry> Expected(const CheckCase& c) {
    const WorkedExample& e = *c.Example;
    std::vector<RecordEntry> rows{{"Comprobación", "", ""},
                                  {"Ecuación", e.Rigid ? RigidEquation : FlexibleEquation, ""}};
    if (e.Rigid)
        rows.push_back(
            {"Cociente Q", "Sc·Cd·(D^0.75 − 1.132)/(215.63·J·(D^0.75 − 18.42/(Ec/k)^0.25))", ""});
    const double target = std::floor(ReadNumber(e.W18));
    double sum = 0, carried = 0;
    std::string last;
    for (const Place& place : c.Places) {
        const double at = place.Trial > 0 ? GridValue(e, place.Trial) : ReadNumber(place.Value);
        const Worked worked = e.Rigid ? RigidTerms(testing::RigidValuesOf(e), at)
                                      : FlexibleTerms(testing::FlexibleValuesOf(e), at);
        RecordEntry& row = rows.emplace_back(RecordEntry{
            place.Name, place.Value, e.Rigid ? "plg" : "", place.SI, place.SI.empty() ? "" : "cm"});
        row.Number = Kept(place.Value, place.Trial > 0 ? "0.0000" : c.Traffic ? "General" : "0.00");
        if (!place.SI.empty())
            row.SINumber = Kept(place.SI, ThreeFiguresFormat(place.SI));
        if (place.Terms)
            rows.insert(rows.end(), worked.Terms.begin(), worked.Terms.end());
        rows.push_back(Figure4("Suma de los términos", worked.Sum));
        if (place.Terms && worked.Q)
            rows.push_back(Figure4("Cociente Q", *worked.Q));
        sum = worked.Sum;
        carried = Carried(sum);
        RecordEntry& traffic =
            rows.emplace_back(RecordEntry{"W18 que soporta", FormatDecimals(carried, 0), "ESAL"});
        traffic.Number = Kept(traffic.Value, "General");
        if (!c.Traffic)
            rows.push_back({"Frente al W18 de diseño",
                            (carried >= target ? "≥ " : "< ") + FormatDecimals(target, 0) +
                                (carried >= target ? ": alcanza" : ": no alcanza"),
                            ""});
        last = place.Trial > 0 ? FormatDecimals(at, 2) : place.Value;
    }
    // The verdict at the value the result reports, as it reports it.
    const std::string carries = std::string("W18 que soporta ") + (e.Rigid ? "D = " : "SN = ") +
                                last + (e.Rigid ? " plg, " : ", ") + FormatDecimals(carried, 0) +
                                " ESAL";
    std::string verdict = c.Traffic ? carries
                                    : "W18 de diseño " + FormatDecimals(target, 0) + " ESAL " +
                                          (carried >= target ? "≤ " + carries + ": cumple"
                                                             : "> " + carries + ": no cumple");
    if (!c.Traffic && e.Design == "5.00 mín.")
        verdict += "; espesor mínimo del nomograma (5 plg): el espesor redondeado no pasa de 5 plg";
    rows.push_back({"Conclusión", verdict, ""});
    // log10 of the traffic: asked for, or the sum the traffic is 10 raised to.
    rows.insert(rows.begin() + (e.Rigid ? 3 : 2),
                c.Traffic ? Figure4("log10 W18", sum)
                          : Figure4("log10 W18", std::log10(ReadNumber(e.W18))));
    return rows;
}

// `rows` as a sheet with `mark` writes them: every point of their texts,
// names included, turned into the mark; the cells keep the spreadsheets' own.
std::vector<RecordEntry> Marked(std::vector<RecordEntry> rows, std::string_view mark) {
    auto marked = [mark](const std::string& text) {
        std::string out;
        for (char c : text)
            out += c == '.' ? std::string(mark) : std::string(1, c);
        return out;
    };
    for (RecordEntry& row : rows) {
        row.Name = marked(row.Name);
        row.Value = marked(row.Value);
        row.SIValue = marked(row.SIValue);
    }
    return rows;
}

// What a row reads, without its cells.
std::vector<std::array<std::string, 5>> Read(const std::vector<RecordEntry>& rows) {
    std::vector<std::array<std::string, 5>> cells;
    for (const RecordEntry& e : rows)
        cells.push_back({e.Name, e.Value, e.Unit, e.SIValue, e.SIUnit});
    return cells;
}

DesignSheet Calculated(const CheckCase& c) {
    DesignSheet sheet = testing::ExampleSheet(*c.Example, c.Traffic);
    sheet.DecimalMark = c.Mark;
    if (!c.Typed.empty())
        sheet.Texts.AnalysisInput = c.Typed;
    PavementChosen(sheet);
    testing::RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    return sheet;
}

// The guide's rigid design: its search stopped at the 86th grid value.
const CheckCase RigidDesign{
    "RigidDesign",
    &testing::RigidExample,
    false,
    {{"D, iteración anterior", "9.6835", "24.6", 85, false},
     {"D, iteración final", "9.7835", "24.9", 86},
     {"D, espesor adoptado (redondeado al ½ plg superior)", "10.00", "25.4"}}};

// A flexible design whose rejected trial shows the target's log10 to four
// decimals, yet carries one ESAL less than asked.
const WorkedExample ShortByOneEsal{
    false, {"75 %  Zr=-0.674", "0.45", "4.2", "2.0"}, "4500", {}, "146545", "2.71", 271, "", ""};

// A minimum slab whose search stopped at the foot of the falling branch.
const WorkedExample MinimumAtTheFoot{true,    {"70 %  Zr=-0.524", "0.39", "4.5", "2.0"},
                                     "",      {"250", "4000000", "750", "2.8", "1.15"},
                                     "60000", "5.00 mín.",
                                     9,       "",
                                     ""};

class CheckRowsOf : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckRowsOf, TheGuidesEquationWorkedOutWhereTheResultIsDecided) {
    const CheckCase& c = GetParam();
    EXPECT_EQ(CheckRows(RecordOf(Calculated(c), RecordState::Current)),
              Marked(Expected(c), c.Mark));
}

// The grid values are those the searches stop at and rise from (held in
// tests/engine/equation_terms_test.cpp), to four decimals: a slab's grid
// starts at the pole of its ratio, not on the tenths.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CheckRowsOf,
    ::testing::Values(
        CheckCase{"FlexibleDesign",
                  &testing::FlexibleExample,
                  false,
                  {{"SN, iteración anterior", "4.9700", "", 497, false},
                   {"SN, iteración final", "4.9800", "", 498}}},
        CheckCase{"FlexibleTraffic", &testing::FlexibleExample, true, {{"SN", "5"}}}, RigidDesign,
        CheckCase{"RigidTraffic", &testing::RigidExample, true, {{"D", "10", "25.4"}}},
        // A fraction typed with the comma of a comma desktop is written with it.
        CheckCase{"FlexibleTrafficFractionUnderAComma",
                  &testing::FlexibleExample,
                  true,
                  {{"SN", "4.5"}},
                  ",",
                  "4,5"},
        CheckCase{"RigidTrafficFractionUnderAComma",
                  &testing::RigidExample,
                  true,
                  {{"D", "9.5", "24.1"}},
                  ",",
                  "9,5"},
        CheckCase{"MinimumSlab",
                  &testing::MinimumRigid,
                  false,
                  {{"D, iteración anterior", "3.6798", "9.35", 25, false},
                   {"D, iteración final", "3.7798", "9.60", 26},
                   {"D, espesor mínimo del nomograma (5 plg)", "5.00", "12.7"}}},
        CheckCase{"RejectedTrialShortByOneEsal",
                  &ShortByOneEsal,
                  false,
                  {{"SN, iteración anterior", "2.7000", "", 270, false},
                   {"SN, iteración final", "2.7100", "", 271}}},
        CheckCase{"MinimumSlabStoppedAtTheFoot",
                  &MinimumAtTheFoot,
                  false,
                  {{"D, iteración final, al pie de la rama descendente", "2.8305", "7.19", 9},
                   {"D, espesor mínimo del nomograma (5 plg)", "5.00", "12.7"}}},
        CheckCase{"SlabBeyondTheNomograph",
                  &testing::ThickRigid,
                  false,
                  {{"D, iteración anterior", "70.0798", "178", 689, false},
                   {"D, iteración final", "70.1798", "178", 690},
                   {"D, espesor adoptado (redondeado al ½ plg superior)", "70.50", "179"}}},
        // Stopped where the walk down the falling branch ended: no grid value
        // before it falls short.
        CheckCase{"MinimumSlabAtTheLeastTraffic",
                  &testing::LeastTrafficRigid,
                  false,
                  {{"D, iteración final, al pie de la rama descendente", "3.2580", "8.28", 10},
                   {"D, espesor mínimo del nomograma (5 plg)", "5.00", "12.7"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The figures a reviewer gave with an independent calculator: the rejected
// trial one ESAL short of 146545, though its sum reads log10 W18 to four
// decimals; the minimum slab whose search stopped at about 396000 ESAL on
// the curve's foot, adopted at 5,00 plg.
TEST(RecordCheckRows, HoldTheFiguresAReviewerComputedApart) {
    auto rows = [](const WorkedExample& e, std::string_view result) {
        DesignSheet sheet = testing::ExampleSheet(e, false);
        sheet.DecimalMark = ",";
        PavementChosen(sheet);
        testing::RecordingBox box;
        Calculate(sheet, box.Box());
        EXPECT_EQ(sheet.Texts.Result, result);
        return Read(CheckRows(RecordOf(sheet, RecordState::Current)));
    };
    auto after = [](const std::vector<std::array<std::string, 5>>& read, std::string_view name) {
        const auto row = std::find_if(read.begin(), read.end(),
                                      [name](const auto& cells) { return cells[0] == name; });
        return row == read.end() ? read.end() : row + 1;
    };
    const auto shortOne = rows(ShortByOneEsal, "2,71");
    auto previous = after(shortOne, "SN, iteración anterior");
    ASSERT_NE(previous, shortOne.end());
    EXPECT_EQ((*previous)[1], "5,1660");
    EXPECT_EQ((*(previous + 1))[1], "146544");
    EXPECT_EQ((*(previous + 2))[1], "< 146545: no alcanza");
    EXPECT_EQ(shortOne[2], (std::array<std::string, 5>{"log10 W18", "5,1660", "", "", ""}));
    EXPECT_TRUE(
        shortOne.back()[1].starts_with("W18 de diseño 146545 ESAL ≤ W18 que soporta SN = 2,71, "));

    const auto minimum = rows(MinimumAtTheFoot, "5.00 mín.");
    const auto foot = after(minimum, "D, iteración final, al pie de la rama descendente");
    ASSERT_NE(foot, minimum.end());
    const auto carried = std::find_if(
        foot, minimum.end(), [](const auto& cells) { return cells[0] == "W18 que soporta"; });
    ASSERT_NE(carried, minimum.end());
    const double least = ReadNumber((*carried)[1]);
    EXPECT_GT(least, 395000);
    EXPECT_LT(least, 397000);
    // A traffic states what the SN typed carries: the manual's 5178378 ESAL
    // for SN 5 of its first flexible example.
    DesignSheet traffic = testing::ExampleSheet(testing::FlexibleExample, true);
    PavementChosen(traffic);
    testing::RecordingBox box;
    Calculate(traffic, box.Box());
    EXPECT_EQ(Read(CheckRows(RecordOf(traffic, RecordState::Current))).back(),
              (std::array<std::string, 5>{"Conclusión", "W18 que soporta SN = 5, 5178378 ESAL", "",
                                          "", ""}));

    EXPECT_TRUE(minimum.back()[1].ends_with(
        ": cumple; espesor mínimo del nomograma (5 plg): el espesor redondeado no pasa de 5 plg"));
}

// The rows every face's tests hold the guide's rigid design to
// (tests/expected_texts.h) are its equation worked out.
TEST(RecordCheckRows, OfTheGuidesRigidDesignAreItsEquationWorkedOut) {
    std::vector<std::array<std::string, 5>> stated;
    for (const testing::RecordCells& cells : testing::RigidExampleCheck)
        stated.push_back({cells.Name, cells.Value, cells.Unit, cells.SIValue, cells.SIUnit});
    EXPECT_EQ(stated, Read(Expected(RigidDesign)));

    // Without a result there is nothing to check.
    EXPECT_TRUE(CheckRows(RecordOf(testing::ExampleSheet(testing::RigidExample, false),
                                   RecordState::NoResult))
                    .empty());
}

} // namespace
} // namespace viandor
