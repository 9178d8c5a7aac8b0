// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The design record from the terminal is the window's copy, byte for byte:
// the same design typed into a session driven as the window drives it
// (controls by their names, the options clicked, "Calcular" pressed) gives
// the same HTML and tab-separated text; the text form is the printed page.

#include "layout/binding.h"
#include "layout/design_session.h"
#include "layout/printed_page.h"
#include "layout/record_forms.h"
#include "tests/cli/cli_fixture.h"
#include "tests/worked_examples.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace viandor::testing {
namespace {

// The window's controls with a worked example typed into them.
class WindowControls : public ControlReader {
public:
    // Compares viandor-cli's --registro output with the record the window makes. WindowControls
    // holds a worked example as the window's controls would. WindowRecord drives a DesignSession
    // through those controls in the window's order: start-up, pavement, analysis, then Calcular.
    // The resulting DesignRecord is rendered with RecordHtml, RecordTsv or PrintedPageOf. Both
    // sides use FixedDate as the date, the same value RunCli's terminal clock returns, so the
    // outputs can be compared byte for byte.
    WindowControls(const WorkedExample& example, bool traffic, bool comma) {
        // typed turns points into commas only for a comma case; the reliability label in Combo1 is
        // kept as written.
        const auto typed = [&](const std::string& text) { return comma ? WithComma(text) : text; };
        texts = {{"Combo1", example.Common.Reliability},
                 {"Text2", typed(example.Common.So)},
                 {"Text3", typed(example.Common.PSIi)},
                 {"Text4", typed(example.Common.PSIf)},
                 {"Text5", typed(example.Rigid ? example.Materials.k : example.Mr)},
                 {"Text7", typed(traffic ? example.Slab : example.W18)}};
        // Text5 and Text7 hold k or Mr and the slab or W18, by pavement and analysis; the other
        // four slab inputs are typed only for a rigid pavement.
        if (example.Rigid)
            texts.insert({{"Text1", typed(example.Materials.Ec)},
                          {"Text8", typed(example.Materials.Sc)},
                          {"Text9", typed(example.Materials.J)},
                          {"Text10", typed(example.Materials.Cd)}});
        // Option1_1 selects rigid and Option2_1 traffic; their _0 siblings select flexible and
        // design.
        selected = {example.Rigid ? "Option1_1" : "Option1_0", traffic ? "Option2_1" : "Option2_0"};
    }
    std::string TextOf(std::string_view control) const override {
        const auto found = texts.find(std::string(control));
        // A control with no entry reads as empty text, as an empty field would.
        return found == texts.end() ? std::string() : found->second;
    }
    bool Selected(std::string_view option) const override {
        return selected.contains(std::string(option));
    }

private:
    std::map<std::string, std::string> texts;
    std::set<std::string> selected;
};

// The record the window's copy is made from, after the engineer chose the
// pavement and the analysis and pressed "Calcular".
DesignRecord WindowRecord(const WorkedExample& example, bool traffic, const std::string& mark) {
    // The controls are typed with commas exactly when the session's mark is ",".
    const WindowControls controls(example, traffic, mark == ",");
    DesignSession session(mark);
    // StartUp comes first, then each group is chosen from the selected options, pavement before
    // analysis, before Calculate. A refused calculation fails the test, but the record is still
    // returned.
    session.StartUp();
    session.Choose(controls, PavementGroup);
    session.Choose(controls, AnalysisGroup);
    EXPECT_FALSE(session.Calculate(controls).Refused);
    return session.Record(controls);
}

struct RecordCase {
    const char* Name;
    const WorkedExample* Example;
    bool Traffic;
    const char* Mark;
};

const RecordCase RecordCases[] = {
    {"RigidDesign", &RigidExample, false, "."},
    {"RigidDesignComma", &RigidExample, false, ","},
    {"RigidTraffic", &RigidExample, true, "."},
    {"FlexibleDesignComma", &FlexibleExample, false, ","},
    {"FlexibleTraffic", &FlexibleExample, true, "."},
    {"MinimumRigid", &MinimumRigid, false, "."},
};

class RecordForms : public ::testing::TestWithParam<RecordCase> {
protected:
    // Converts the example's options to commas for a comma case, appends --registro with the form,
    // and runs with the case's mark.
    CliRun Run(const char* form) {
        const RecordCase& c = GetParam();
        std::vector<std::string> options = OptionsOf(*c.Example, c.Traffic);
        if (std::string(c.Mark) == ",")
            std::ranges::transform(options, options.begin(), WithComma);
        options.insert(options.end(), {"--registro", form});
        return RunCli(options, c.Mark);
    }
    DesignRecord Window() {
        const RecordCase& c = GetParam();
        return WindowRecord(*c.Example, c.Traffic, c.Mark);
    }
};

TEST_P(RecordForms, HtmlAndTsvAreTheWindowsCopy) {
    const DesignRecord record = Window();
    // The test stops here unless the window's run left its record current, since only a current
    // record is compared.
    ASSERT_EQ(record.State, RecordState::Current);
    const CliRun html = Run("html");
    EXPECT_EQ(html.Status, 0) << html.Err;
    EXPECT_EQ(html.Out, RecordHtml(record, FixedDate));
    const CliRun tsv = Run("tsv");
    EXPECT_EQ(tsv.Status, 0) << tsv.Err;
    EXPECT_EQ(tsv.Out, RecordTsv(record, FixedDate));
}

TEST_P(RecordForms, TextIsThePrintedPageLineByLine) {
    const PrintedPage page = PrintedPageOf(Window(), FixedDate);
    const CliRun text = Run("texto");
    EXPECT_EQ(text.Status, 0) << text.Err;
    // The text form opens with the title, the date and a blank line. Data lines read "name:
    // value", each part starts after a blank line with its heading, and each table row starts a
    // line with its first cell followed by a tab.
    EXPECT_TRUE(text.Out.starts_with(page.Title + "\n" + page.Date + "\n\n")) << text.Out;
    std::string lines;
    for (const PrintedLine& line : page.Data)
        lines += line.Name + ": " + line.Value + "\n";
    EXPECT_NE(text.Out.find(lines), std::string::npos) << text.Out;
    for (const PagePart& part : page.Parts) {
        std::string block = "\n" + part.Heading + "\n";
        for (const PrintedLine& line : part.Lines)
            block += line.Name + ": " + line.Value + "\n";
        EXPECT_NE(text.Out.find(block), std::string::npos) << block;
        for (const auto& row : part.Table.Rows)
            EXPECT_NE(text.Out.find("\n" + row.front() + "\t"), std::string::npos) << row.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Window, RecordForms, ::testing::ValuesIn(RecordCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RecordForms, ARefusedDesignWritesNoRecord) {
    std::vector<std::string> options = OptionsOf(RigidExample, false);
    // An So of 0.7, added after the example's own, gets the run refused: status 1 and no record on
    // standard output.
    options.insert(options.end(), {"--So", "0.7", "--registro", "html"});
    const CliRun run = RunCli(options);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
}

} // namespace
} // namespace viandor::testing
