// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual pages, English and Spanish, read as the program's own word, the
// way the user's manual is: every input range they state is the one the
// program accepts, every nomograph bound of an observation is where the
// program starts to show it, every text they quote is one the program
// shows, and they describe every item of the window's menu.

#include "engine/modes.h"
#include "engine/reliability.h"
#include "layout/captions.h"
#include "layout/control_table.h"
#include "layout/record_commands.h"
#include "man_page_text.h"
#include "stated_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace viandor::testing {
namespace {

struct Language {
    std::string Name, Path;
    std::string Inputs, Observations, Numbers, Menu; // section titles
    std::string Range;                               // "low to high", in the page's words
    std::string Levels;                              // "18 levels"
};

const Language Languages[] = {
    {"English", VIANDOR_MAN_PAGE_EN, "INPUTS", "OBSERVATIONS", "NUMBERS", "THE WINDOW'S MENU",
     R"(([0-9]+(?:\.[0-9]+)?)(?: %)? (?:to|and) ([0-9]+(?:\.[0-9]+)?))", R"(([0-9]+) levels)"},
    {"Spanish", VIANDOR_MAN_PAGE_ES, "DATOS", "OBSERVACIONES", "NÚMEROS", "MENÚ DE LA VENTANA",
     R"(([0-9]+(?:\.[0-9]+)?)(?: %)? (?:a|y) ([0-9]+(?:\.[0-9]+)?))", R"(([0-9]+) niveles)"},
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.Name; }

class ManPageTest : public ::testing::TestWithParam<Language> {
protected:
    const ManPage Page = ReadManPage(GetParam().Path);
};

std::vector<std::pair<double, double>> RangesIn(const std::string& text,
                                                const std::string& pattern) {
    std::vector<std::pair<double, double>> ranges;
    const std::regex range(pattern);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), range);
         m != std::sregex_iterator(); ++m) {
        ranges.emplace_back(Number((*m)[1]), Number((*m)[2]));
    }
    return ranges;
}

// An accepted sheet of the analysis a field is typed in.
DesignSheet BaseFor(Fits mode) {
    switch (mode) {
    case Fits::FlexibleTraffic: return ExampleSheet(FlexibleExample, true);
    case Fits::Rigid:
    case Fits::RigidDesign: return ExampleSheet(RigidExample, false);
    case Fits::RigidTraffic: return ExampleSheet(RigidExample, true);
    default: return ExampleSheet(FlexibleExample, false);
    }
}

// Which inputs each tagged paragraph states the range of, in its order.
const std::map<std::string, std::vector<std::string>> RangesByTag{
    {"So", {"So"}},
    {"PSI inicial, PSI final", {"ΔPSI"}},
    {"Mr", {"Mr"}},
    {"k", {"k"}},
    {"Ec", {"Ec"}},
    {"Sc", {"Sc"}},
    {"J", {"J"}},
    {"Cd", {"Cd"}},
    {"SN", {"SN"}},
    {"D", {"D"}},
    {"W18", {"W18 (flexible)", "W18 (rígido)"}},
};

TEST_P(ManPageTest, InputRangesAreTheProgramsBounds) {
    const auto inputs = Page.Tagged.find(GetParam().Inputs);
    ASSERT_NE(inputs, Page.Tagged.end()) << "no section " << GetParam().Inputs;
    std::set<std::string> stated;
    for (const ManPage::Paragraph& paragraph : inputs->second) {
        SCOPED_TRACE(paragraph.Tag);
        const auto ranges = RangesIn(paragraph.Text, GetParam().Range);
        if (paragraph.Tag == "Reliability (R)") {
            // "One of 18 levels, from 50 % to 99.99 %": the list's size and ends.
            std::smatch levels;
            ASSERT_TRUE(std::regex_search(paragraph.Text, levels, std::regex(GetParam().Levels)));
            EXPECT_EQ(Number(levels[1]), ReliabilityTable.size());
            ASSERT_FALSE(ranges.empty());
            const auto percent = [](std::string_view label) {
                return Number(std::string(label.substr(0, label.find(' '))));
            };
            EXPECT_EQ(ranges[0].first, percent(ReliabilityTable.front().Label));
            EXPECT_EQ(ranges[0].second, percent(ReliabilityTable.back().Label));
            stated.insert(paragraph.Tag);
            continue;
        }
        const auto symbols = RangesByTag.find(paragraph.Tag);
        ASSERT_NE(symbols, RangesByTag.end()) << "an input the test does not know";
        // The first ranges are the stated ones; later ones (the usual 0 to 5
        // serviceability scale) are not bounds.
        ASSERT_GE(ranges.size(), symbols->second.size()) << paragraph.Text;
        for (std::size_t i = 0; i < symbols->second.size(); ++i) {
            const RangeField* field = FieldOf(symbols->second[i]);
            ASSERT_NE(field, nullptr);
            ExpectBounds(*field, ranges[i].first, ranges[i].second, BaseFor(field->Mode));
            stated.insert(field->Symbol);
        }
    }
    EXPECT_TRUE(stated.contains("Reliability (R)"));
    for (const RangeField& field : RangeFields())
        EXPECT_TRUE(stated.contains(field.Symbol)) << "no range stated for " << field.Symbol;
}

// One calculation of a sweep: the value the observation is about, the
// observation and the result shown.
struct Point {
    double Value;
    std::string Observation, Result;
};

// Runs each base sheet with each input typed into Text7.
std::vector<Point> Sweep(const std::vector<DesignSheet>& bases, const std::vector<double>& inputs,
                         double DesignSheet::*value) {
    std::vector<Point> points;
    for (const DesignSheet& base : bases) {
        for (double input : inputs) {
            DesignSheet sheet = base;
            sheet.Texts.AnalysisInput = Text(input);
            const Outcome run = Calculated(sheet);
            EXPECT_EQ(run.Box.Texts, std::vector<std::string>{}) << input;
            points.push_back(
                {run.Sheet.*value, run.Sheet.Texts.Observation, run.Sheet.Texts.Result});
        }
    }
    return points;
}

std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> values;
    for (int i = 0; from + i * step <= to + step / 2; ++i)
        values.push_back(from + i * step);
    return values;
}

std::vector<double> Geometric(double from, double to, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(std::round(from * std::pow(to / from, double(i) / (count - 1))));
    return values;
}

// The observation shows exactly where `outside` says, and the sweep met the
// bound closely from both sides, so that a misstated bound would show.
void ExpectBound(const std::vector<Point>& points, const std::function<bool(const Point&)>& shows,
                 const std::function<bool(double)>& outside, double bound, double near) {
    SCOPED_TRACE(bound);
    bool below = false, above = false;
    for (const Point& point : points) {
        EXPECT_EQ(shows(point), outside(point.Value)) << point.Value << " shows " << point.Result;
        below = below || (point.Value < bound && point.Value >= bound - near);
        above = above || (point.Value > bound && point.Value <= bound + near);
    }
    EXPECT_TRUE(below && above) << "the sweep did not come near the bound";
}

DesignSheet Sheet(const CommonInputs& common, const MaterialInputs& rigid, bool traffic) {
    return RigidSheet(common, rigid, "", traffic);
}

const CommonInputs Weak{"99.99 %  Zr=-3.750", "0.6", "4.5", "4.0"};
const CommonInputs Strong{"50 %  Zr=-0.000", "0.2", "4.5", "1.5"};
const CommonInputs Middle{"50 %  Zr=-0.000", "0.45", "4.2", "2.5"};
const MaterialInputs WeakSlab{"10", "7000000", "500", "4.5", "0.6"};
const MaterialInputs StrongSlab{"800", "3000000", "1200", "2.2", "1.3"};

TEST_P(ManPageTest, ObservationBoundsAreThePrograms) {
    const auto bullets = Page.Bullets.find(GetParam().Observations);
    ASSERT_NE(bullets, Page.Bullets.end()) << "no section " << GetParam().Observations;
    // In order: flexible traffic, structural number, rigid traffic, thick
    // slab, minimum slab; each with its bounds as its first numbers.
    ASSERT_EQ(bullets->second.size(), 5u);
    std::vector<std::vector<double>> bounds;
    const std::regex number(R"([0-9]+(?:\.[0-9]+)?)");
    for (const std::size_t count : {2u, 2u, 2u, 1u, 1u}) {
        const std::string& text = bullets->second[bounds.size()].Text;
        bounds.emplace_back();
        for (auto m = std::sregex_iterator(text.begin(), text.end(), number);
             m != std::sregex_iterator() && bounds.back().size() < count; ++m) {
            bounds.back().push_back(Number(m->str()));
        }
        ASSERT_EQ(bounds.back().size(), count) << text;
    }
    const auto observed = [](const Point& point) { return !point.Observation.empty(); };
    const auto beyond = [](double low, double high) {
        return [low, high](double value) { return value < low || value > high; };
    };

    {
        SCOPED_TRACE("flexible traffic");
        const auto points =
            Sweep({FlexibleSheet(Weak, "1000", "", true), FlexibleSheet(Strong, "40000", "", true),
                   ExampleSheet(FlexibleExample, true)},
                  Steps(1, 9, 0.005), &DesignSheet::W18);
        const auto [low, high] = std::pair{bounds[0][0], bounds[0][1]};
        ExpectBound(points, observed, beyond(low, high), low, low / 10);
        ExpectBound(points, observed, beyond(low, high), high, high / 10);
    }
    {
        SCOPED_TRACE("structural number");
        const auto points = Sweep({FlexibleSheet(Weak, "1000", "", false),
                                   FlexibleSheet(Strong, "40000", "", false),
                                   FlexibleSheet(Middle, "1000", "", false)},
                                  Geometric(50000, 50000000, 300), &DesignSheet::SN);
        const auto [low, high] = std::pair{bounds[1][0], bounds[1][1]};
        ExpectBound(points, observed, beyond(low, high), low, 0.1);
        ExpectBound(points, observed, beyond(low, high), high, 0.1);
    }
    {
        SCOPED_TRACE("rigid traffic");
        const auto points = Sweep({Sheet(Weak, WeakSlab, true), Sheet(Strong, StrongSlab, true),
                                   Sheet(Weak, RigidExample.Materials, true),
                                   Sheet(RigidExample.Common, WeakSlab, true)},
                                  Steps(5, 14, 0.005), &DesignSheet::W18);
        const auto [low, high] = std::pair{bounds[2][0], bounds[2][1]};
        ExpectBound(points, observed, beyond(low, high), low, low / 10);
        ExpectBound(points, observed, beyond(low, high), high, high / 10);
    }
    {
        // The designed slab, rounded to the half inch: too thick past the
        // bound, shown as the minimum text at or below the other.
        const auto points =
            Sweep({Sheet(Weak, WeakSlab, false), Sheet(Strong, StrongSlab, false),
                   ExampleSheet(RigidExample, false),
                   Sheet(RigidExample.Common, {"500", "5000000", "650", "3.2", "1.0"}, false)},
                  Geometric(50000, 1000000000, 200), &DesignSheet::D);
        const double thick = bounds[3][0], minimum = bounds[4][0];
        const std::string& minimumText = bullets->second[4].Text;
        const auto asMinimum = [&](const Point& point) {
            return !point.Result.empty() && minimumText.find(point.Result) != std::string::npos;
        };
        std::vector<Point> numbers;
        for (const Point& point : points) {
            if (!asMinimum(point))
                numbers.push_back(point);
        }
        SCOPED_TRACE("thick slab");
        ExpectBound(
            numbers, observed, [&](double D) { return D > thick; }, thick, 1);
        SCOPED_TRACE("minimum slab");
        // Rounded slabs lie on the half inch: met closely is 5.0 and below on
        // one side, 5.5 and above on the other.
        ExpectBound(
            points, asMinimum, [&](double D) { return D <= minimum; }, minimum + 0.25, 0.75);
    }
}

// Each example of the numbers section, a typed text tagging what it reads
// as, is what the program reads.
TEST_P(ManPageTest, ReadingsAreThePrograms) {
    const auto examples = Page.Tagged.find(GetParam().Numbers);
    ASSERT_NE(examples, Page.Tagged.end()) << "no examples in " << GetParam().Numbers;
    const std::regex number(R"(-?[0-9]+(?:\.[0-9]+)?)");
    for (const ManPage::Paragraph& example : examples->second) {
        std::smatch value;
        ASSERT_TRUE(std::regex_search(example.Text, value, number)) << example.Text;
        EXPECT_EQ(ReadNumber(example.Tag), Number(value.str())) << '"' << example.Tag << '"';
    }
}

// Every text the program can show or name: what the worked examples, a
// refusal, a minimum and a thick slab show, the reliability levels, the
// captions of every mode and the window's fixed texts.
std::set<std::string> ProgramTexts() {
    std::set<std::string> texts;
    DesignSheet refused = ExampleSheet(FlexibleExample, false);
    refused.Texts.So.clear();
    for (const DesignSheet& sheet :
         {refused, ExampleSheet(FlexibleExample, false), ExampleSheet(FlexibleExample, true),
          ExampleSheet(RigidExample, false), ExampleSheet(RigidExample, true),
          ExampleSheet(MinimumRigid, false), ExampleSheet(ThickRigid, false)}) {
        Collect(Calculated(sheet), texts);
    }
    for (const ReliabilityRow& row : ReliabilityTable)
        texts.emplace(row.Label);
    DesignSheet sheet;
    StartUp(sheet);
    for (PavementType pavement : {PavementType::Flexible, PavementType::Rigid}) {
        for (AnalysisType analysis : {AnalysisType::Design, AnalysisType::Traffic}) {
            ChoosePavement(sheet, pavement);
            ChooseAnalysis(sheet, analysis);
            for (std::string_view name : DynamicCaptionNames())
                texts.emplace(CaptionOf(ViewOf(sheet), name));
        }
    }
    for (const auto& row : ControlTable)
        texts.emplace(row.Text);
    texts.emplace(FormCaption);
    texts.emplace(RecordMenuTitle);
    for (std::string_view item : RecordMenuItems)
        texts.emplace(item);
    return texts;
}

TEST_P(ManPageTest, QuotesOnlyTheProgramsTexts) {
    const std::set<std::string> known = ProgramTexts();
    ASSERT_TRUE(known.contains("5.00 mín.")) << "the sweeps met no minimum slab";
    int quoted = 0;
    for (const RoffLine& line : Page.Lines) {
        if (line.Macro == ".TH" || line.Macro == ".SH")
            continue;
        for (const std::string& text : line.Quoted) {
            if (text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                std::string::npos)
                continue; // punctuation between alternating fonts
            EXPECT_TRUE(known.contains(text)) << "quoted, never shown: \"" << text << '"';
            ++quoted;
        }
    }
    EXPECT_GT(quoted, 0);
}

// The window's menu, item by item in its order, each tagging what it does.
TEST_P(ManPageTest, DescribesEveryItemOfTheWindowsMenu) {
    const auto menu = Page.Tagged.find(GetParam().Menu);
    ASSERT_NE(menu, Page.Tagged.end()) << "no section " << GetParam().Menu;
    std::vector<std::string> items;
    for (const ManPage::Paragraph& item : menu->second) {
        items.push_back(item.Tag);
        EXPECT_FALSE(item.Text.empty()) << item.Tag;
    }
    EXPECT_EQ(items,
              std::vector<std::string>(std::begin(RecordMenuItems), std::end(RecordMenuItems)));
}

INSTANTIATE_TEST_SUITE_P(Pages, ManPageTest, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace viandor::testing
