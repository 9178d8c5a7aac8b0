// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual's comparison with published results, held like its worked
// examples: every figure it gives as Viandor's is the engine's, and every
// figure it puts down to a slip in a source (2.7 in the rigid equation's
// serviceability term, a misplaced bracket in the flexible one) is what the
// engine's own equation gives with that slip put in. So a change to the
// engine that moved any of them fails here.

#include "engine/equation_terms.h"
#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/rigid.h"
#include "manual_examples.h"
#include "manual_text.h"
#include "stated_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viandor {
namespace {

using testing::Calculated;
using testing::InMode;
using testing::InputRow;
using testing::InputRows;
using testing::ManualTable;
using testing::Number;
using testing::NumberedExample;
using testing::Outcome;
using testing::ReadManual;
using testing::Tables;

const std::string Manual = ReadManual();

const std::vector<std::string> Comparison{"Fuente", "Datos", "Cifra de la fuente", "Viandor",
                                          "Por qué difieren"};

ManualTable TableHeaded(const std::vector<std::string>& header) {
    for (const ManualTable& table : Tables(Manual)) {
        if (table.Header == header)
            return table;
    }
    ADD_FAILURE() << "no table headed \"" << header.front() << " | " << header.back() << '"';
    return {};
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;) {
        parts.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.push_back(text.substr(from));
    return parts;
}

// A case's inputs as the comparison states them: "ejemplo N", then after
// "; " the changes to that worked example, each "Calcular W18" or
// "<symbol> = <text typed>".
DesignSheet SheetOf(const std::string& data) {
    const std::vector<std::string> parts = Split(data, "; ");
    const std::string example = "ejemplo ";
    std::optional<testing::ManualExample> base;
    if (parts[0].starts_with(example))
        base = NumberedExample(Manual, static_cast<int>(Number(parts[0].substr(example.size()))));
    if (!base) {
        ADD_FAILURE() << "no worked example for \"" << data << '"';
        return {};
    }
    DesignSheet sheet = base->Sheet;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        for (const std::string& change : Split(parts[i], ", ")) {
            bool understood = change == "Calcular W18";
            if (understood)
                sheet.Analysis = AnalysisType::Traffic;
            const std::size_t equals = change.find(" = ");
            const std::string symbol = change.substr(0, equals);
            for (const InputRow& input : InputRows) {
                const bool named = input.Key == symbol || input.Key.starts_with(symbol + " (");
                if (equals != std::string::npos && named && InMode(input.Mode, sheet)) {
                    sheet.Texts.*input.Field = change.substr(equals + 3);
                    understood = true;
                }
            }
            EXPECT_TRUE(understood) << "a change not understood: \"" << change << '"';
        }
    }
    return sheet;
}

// The comparison's row whose source begins with `source`, run by the engine.
Outcome CaseOf(std::string_view source) {
    for (const auto& row : TableHeaded(Comparison).Rows) {
        if (row.size() == Comparison.size() && row[0].starts_with(source))
            return Calculated(SheetOf(row[1]));
    }
    ADD_FAILURE() << "no case from \"" << source << '"';
    return {};
}

// The rigid equation's serviceability term with the loss divided by
// `divisor`; the guide's is 3 (4.5 - 1.5).
double RigidServiceabilityTerm(const DesignSheet& s, double D, double divisor) {
    return Log10((s.PSIi - s.PSIf) / divisor) / (1 + 16240000 / std::pow(D + 1, 8.46));
}

// The engine's rigid exponent, summed as the engine sums it, with that
// term's 3 put as `divisor`.
double RigidExponent(const DesignSheet& s, double D, double divisor) {
    const RigidTerms t = RigidTermsAt(RigidValuesOf(s), D);
    return SumLeftToRight(
        {t.ZrSo, t.Thickness, {RigidServiceabilityTerm(s, D, divisor)}, t.Concrete});
}

// The flexible equation's serviceability term with the bracket that closes
// after 0.40.
double MisplacedBracketTerm(const DesignSheet& s, double SN) {
    return Log10((s.PSIi - s.PSIf) / 2.7) / 0.4 + 1094 / std::pow(SN + 1, 5.19);
}

// The engine's flexible traffic with the misplaced bracket put in.
double MisplacedBracketW18(const DesignSheet& s, double SN) {
    const FlexibleTerms t = FlexibleTermsAt(FlexibleValuesOf(s), SN);
    return std::pow(
        10.0, SumLeftToRight({t.ZrSo, t.Structure, {MisplacedBracketTerm(s, SN)}, t.Subgrade}));
}

// "−0.477": three decimals, with the minus sign the manual prints.
std::string ThreeDecimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text[0] == '-' ? "−" + std::string(text + 1) : text;
}

// "5.8 × 10⁶": two significant digits, as a source rounds a traffic.
std::string TwoDigits(double value) {
    static constexpr std::string_view Superscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                        "⁵", "⁶", "⁷", "⁸", "⁹"};
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = std::round(value / std::pow(10.0, exponent) * 10) / 10;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.1f × 10", mantissa);
    std::string written = text;
    for (char digit : std::to_string(exponent))
        written += Superscripts[digit - '0'];
    return written;
}

std::string Scientific(double W) { return FormatNumber(W, NumberPattern::Scientific); }

// The source's figure, worked out here where the manual explains it: each
// takes the case as the engine ran it and the figure as the manual states it.
struct SourceFigure {
    std::string_view Source;
    std::function<void(const Outcome&, const std::string&)> Check;
};

const SourceFigure SourceFigures[] = {
    {"Huang (2004), ejemplo 12.7",
     [](const Outcome& run, const std::string& stated) {
         const double W = std::pow(10.0, RigidExponent(run.Sheet, run.Sheet.D, 2.7));
         EXPECT_EQ(stated, "W18 ≈ " + TwoDigits(W) + " ESAL");
     }},
    {"Hoja de cálculo con un paréntesis mal puesto",
     [](const Outcome& run, const std::string& stated) {
         EXPECT_EQ(stated, Scientific(MisplacedBracketW18(run.Sheet, run.Sheet.SN)));
     }},
    {"Fuente que publica redondeado el tránsito de un SN",
     [](const Outcome& run, const std::string& stated) {
         const std::string prefix = "SN = ";
         ASSERT_TRUE(stated.starts_with(prefix)) << stated;
         const double SN = Number(stated.substr(prefix.size()));
         const double W = FlexibleW18(FlexibleValuesOf(run.Sheet), SN);
         // The source's SN carries a traffic that, rounded, is the one
         // typed, and yet falls short of it, so Viandor's SN is the next.
         EXPECT_EQ(Scientific(W), Scientific(run.Sheet.W18));
         EXPECT_LT(IntegerPart(W), IntegerPart(run.Sheet.W18));
         EXPECT_EQ(FormatNumber(SN + 0.01, NumberPattern::Fixed), run.Sheet.Texts.Result);
     }},
};

TEST(PublishedResults, ViandorColumnIsTheEnginesAndSlipsGiveTheSourcesFigures) {
    const ManualTable table = TableHeaded(Comparison);
    ASSERT_FALSE(table.Rows.empty());
    std::vector<int> explained(std::size(SourceFigures));
    for (const auto& row : table.Rows) {
        ASSERT_EQ(row.size(), Comparison.size());
        SCOPED_TRACE(row[0]);
        const Outcome run = Calculated(SheetOf(row[1]));
        if (run.Box.Texts.empty()) {
            EXPECT_EQ(run.Sheet.Texts.Result, row[3]);
        } else {
            EXPECT_EQ(run.Box.Texts, std::vector<std::string>{row[3]}) << "a refusal";
            EXPECT_EQ(run.Sheet.Texts.Result, "");
        }
        for (std::size_t i = 0; i < std::size(SourceFigures); ++i) {
            if (row[0].starts_with(SourceFigures[i].Source)) {
                SourceFigures[i].Check(run, row[2]);
                ++explained[i];
            }
        }
    }
    EXPECT_EQ(explained, std::vector<int>(std::size(SourceFigures), 1))
        << "each worked-out source figure belongs to one case";
}

// The guide's rigid example: the equation's root, where the search stops,
// and the half-inch result, in that order.
TEST(PublishedResults, RigidExampleRootSearchAndRounding) {
    const Outcome run = CaseOf("AASHTO (1993), Parte II, ejemplo de diseño rígido");
    const RigidValues values = RigidValuesOf(run.Sheet);
    const RigidSearch search = RigidD(values, run.Sheet.W18);
    ASSERT_EQ(search.D, run.Sheet.D);
    const double target = IntegerPart(run.Sheet.W18);
    ASSERT_TRUE(search.Before) << "the trial before the last";
    double below = *search.Before, reaching = search.LastD;
    ASSERT_LT(IntegerPart(RigidW18(values, below)), target);
    while (reaching - below > 1e-9) {
        const double middle = (below + reaching) / 2;
        (IntegerPart(RigidW18(values, middle)) < target ? below : reaching) = middle;
    }
    const ManualTable table =
        TableHeaded({"Espesor (plg)", "Qué es", "Tránsito (ESAL, parte entera)"});
    ASSERT_EQ(table.Rows.size(), 3u);
    const std::pair<std::string, double> expected[] = {
        {FormatNumber(reaching, NumberPattern::Fixed), IntegerPart(RigidW18(values, reaching))},
        {FormatNumber(search.LastD, NumberPattern::Fixed), IntegerPart(search.W)},
        {run.Sheet.Texts.Result, IntegerPart(RigidW18(values, run.Sheet.D))},
    };
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        ASSERT_EQ(table.Rows[i].size(), 3u);
        EXPECT_EQ(table.Rows[i][0], expected[i].first) << table.Rows[i][1];
        EXPECT_EQ(Number(table.Rows[i][2]), expected[i].second) << table.Rows[i][1];
    }
}

// Huang's slab, term by term: Zr·So, 7.35·log10(D + 1), the constant, the
// serviceability term, the last term, their sum and the traffic, with the
// guide's 3 and with 2.7: the engine's own terms, to the last digit.
TEST(PublishedResults, RigidTermsWithThreeAndWithTwoPointSeven) {
    const Outcome run = CaseOf("Huang (2004), ejemplo 12.7");
    const DesignSheet& s = run.Sheet;
    const double D = s.D;
    const RigidTerms t = RigidTermsAt(RigidValuesOf(s), D);
    const double first = t.ZrSo.Value, second = t.Thickness.Value, constant = -t.Thickness.Minus;
    const double last = t.Concrete.Value;
    const ManualTable table =
        TableHeaded({"Término (D = 9.75 plg, datos del ejemplo 2)", "Ecuación de la guía (Viandor)",
                     "Con 2.7 en el término de serviciabilidad"});
    ASSERT_EQ(table.Rows.size(), 7u);
    EXPECT_EQ(s.Texts.AnalysisInput, "9.75") << "the slab the table's heading names";
    for (const int column : {1, 2}) {
        const double divisor = column == 1 ? 3 : 2.7;
        const double sum = RigidExponent(s, D, divisor);
        const std::string expected[] = {
            ThreeDecimals(first),
            ThreeDecimals(second),
            ThreeDecimals(constant),
            ThreeDecimals(RigidServiceabilityTerm(s, D, divisor)),
            ThreeDecimals(last),
            ThreeDecimals(sum),
            Scientific(std::pow(10.0, sum)),
        };
        for (std::size_t i = 0; i < table.Rows.size(); ++i) {
            ASSERT_EQ(table.Rows[i].size(), 3u);
            EXPECT_EQ(table.Rows[i][column], expected[i]) << table.Rows[i][0];
        }
    }
    EXPECT_EQ(Scientific(std::pow(10.0, RigidExponent(s, D, 3))), s.Texts.Result);
}

TEST(PublishedResults, MisplacedBracketChangesTheFlexibleTraffic) {
    const Outcome base = CaseOf("Hoja de cálculo con un paréntesis mal puesto");
    const ManualTable table =
        TableHeaded({"SN", "Término de serviciabilidad, ecuación de la guía",
                     "W18, ecuación de la guía (Viandor)", "Término con el paréntesis mal puesto",
                     "W18 con el paréntesis mal puesto"});
    ASSERT_GE(table.Rows.size(), 2u);
    std::vector<std::pair<double, double>> traffic; // the guide's and the slipped, by row
    for (const auto& row : table.Rows) {
        ASSERT_EQ(row.size(), 5u);
        SCOPED_TRACE(row[0]);
        DesignSheet sheet = base.Sheet;
        sheet.Texts.AnalysisInput = row[0];
        const Outcome run = Calculated(sheet);
        ASSERT_EQ(run.Box.Texts, std::vector<std::string>{});
        const double SN = run.Sheet.SN;
        EXPECT_EQ(
            row[1],
            ThreeDecimals(FlexibleTermsAt(FlexibleValuesOf(run.Sheet), SN).Serviceability.Value));
        EXPECT_EQ(row[2], run.Sheet.Texts.Result);
        EXPECT_EQ(row[3], ThreeDecimals(MisplacedBracketTerm(run.Sheet, SN)));
        EXPECT_EQ(row[4], Scientific(MisplacedBracketW18(run.Sheet, SN)));
        traffic.emplace_back(run.Sheet.W18, MisplacedBracketW18(run.Sheet, SN));
    }
    // The rows run down in SN: the guide's traffic falls with it, the
    // slipped one rises, as the manual says it stops growing with SN.
    EXPECT_GT(traffic.front().first, traffic.back().first);
    EXPECT_LT(traffic.front().second, traffic.back().second);
}

} // namespace
} // namespace viandor
