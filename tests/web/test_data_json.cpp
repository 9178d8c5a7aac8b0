// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests hold the page to, as JSON, from the sources the
// desktop window and its tests use:
//   layout   the layout table (twips), the form and the column's order;
//   longest  the longest flexible and rigid designs the accepted ranges
//            allow (tests/worked_examples.h), shaped as the manual's;
//   examples every worked example of tests/worked_examples.h by its name:
//            the text of each input control, the design's result, and the
//            traffic run's Text7 ("slab") and result;
//   manual   the manual's worked examples, read by the same code that holds
//            the manual to the engine: which option of each group to click,
//            the text of each input control, and the result and observation
//            the manual promises;
//   texts    the texts the desktop's tests expect (tests/expected_texts.h):
//            the messages by name and their box's title, each mode's
//            captions by its two options, each control's spoken name and
//            description, and the design record's texts (its heading with
//            this build's version) and its rows for the guide's rigid design.

#include "engine/reliability.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/column.h"
#include "layout/escaped_text.h"
#include "layout/record_date.h"
#include "layout/release.h"
#include "manual_examples.h"
#include "tests/expected_texts.h"
#include "tests/worked_examples.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using viandor::JsonQuoted;

// Builds one JSON object: the form's name, width, height and twips per pixel, then a "controls"
// array with one object per row of the layout table, in table order, then a "column" array with
// one object per cell of the column's order.
std::string Layout() {
    using namespace viandor;
    std::string json = "{\"name\": " + JsonQuoted(std::string(FormName)) +
                       ", \"width\": " + std::to_string(FormWidth) +
                       ", \"height\": " + std::to_string(FormHeight) +
                       ", \"twipsPerPixel\": " + std::to_string(TwipsPerPixel) +
                       ", \"controls\": [";
    for (const ControlRow& row : ControlTable) {
        // Only the row whose name matches the table's first row opens with a bare newline; every
        // other row is preceded by a comma, so the array never starts with a separator.
        json += row.Name == ControlTable.front().Name ? "\n" : ",\n";
        json += "{\"name\": " + JsonQuoted(std::string(row.Name)) +
                ", \"container\": " + JsonQuoted(std::string(row.Container)) +
                ", \"left\": " + std::to_string(row.Left) +
                ", \"top\": " + std::to_string(row.Top) +
                ", \"width\": " + std::to_string(row.Width) +
                ", \"height\": " + std::to_string(row.Height) +
                ", \"tabIndex\": " + std::to_string(row.TabIndex) +
                ", \"pointSize\": " + std::to_string(row.PointSize) +
                ", \"bold\": " + (row.Bold ? "true" : "false") + "}";
    }
    json += "\n], \"column\": [";
    for (const ColumnCell& cell : ColumnOrder) {
        json += cell.Name == ColumnOrder.front().Name ? "\n" : ",\n";
        // "beside" is true only for ColumnPlace::Beside; any other place is written as false.
        json += "{\"name\": " + JsonQuoted(std::string(cell.Name)) +
                ", \"beside\": " + (cell.Place == ColumnPlace::Beside ? "true" : "false") + "}";
    }
    return json + "\n]}\n";
}

using viandor::testing::WorkedExample;

// The example's input controls and their texts, in the Tab order.
std::vector<std::pair<const char*, std::string>> TextsOf(const WorkedExample& e) {
    // Each example's input texts are paired with the names of the controls that show them, in the
    // Tab order. Text5 takes the subgrade k for a rigid example and Mr for a flexible one. The
    // material fields can be empty, for instance on a flexible example, and every caller skips
    // empty texts.
    return {
        {"Text2", e.Common.So},    {"Text3", e.Common.PSIi},
        {"Text4", e.Common.PSIf},  {"Text5", e.Rigid ? e.Materials.k : e.Mr},
        {"Text1", e.Materials.Ec}, {"Text8", e.Materials.Sc},
        {"Text9", e.Materials.J},  {"Text10", e.Materials.Cd},
        {"Text7", e.W18},
    };
}

// Builds a JSON array of two objects, the longest flexible design and then the longest rigid one.
// Each object names the pavement option to click, always with Option2_0 for design mode. It also
// holds the reliability text, the non-empty input texts by control, and the expected design
// result.
std::string Longest() {
    using namespace viandor::testing;
    std::string json = "[";
    for (const WorkedExample* e : {&LongestFlexible, &LongestRigid}) {
        const auto texts = TextsOf(*e);
        // The string holds only "[" before the first object, so the first object is preceded by a
        // newline and each later one by a comma and a newline.
        json += json.size() > 1 ? ",\n" : "\n";
        json += "{\"name\": \"" + std::string(e->Rigid ? "rigid" : "flexible") + "\"";
        json += ", \"options\": [\"" + std::string(e->Rigid ? "Option1_1" : "Option1_0") +
                "\", \"Option2_0\"], \"reliability\": " + JsonQuoted(e->Common.Reliability) +
                ", \"texts\": {";
        // The first flag leaves out the comma before the first text that is actually written,
        // since empty texts may come before it.
        bool first = true;
        for (const auto& [name, text] : texts) {
            if (text.empty())
                continue;
            json += (first ? "" : ", ") + JsonQuoted(name) + ": " + JsonQuoted(text);
            first = false;
        }
        json += "}, \"result\": " + JsonQuoted(e->Design) + "}";
    }
    return json + "\n]\n";
}

// Builds a JSON object keyed by each worked example's name. Each value holds whether it is rigid,
// the texts to type with Combo1's reliability first, the design result, and the traffic run's slab
// text and result.
std::string Examples() {
    using namespace viandor::testing;
    const std::pair<const char*, const WorkedExample*> examples[] = {
        {"FlexibleExample", &FlexibleExample}, {"RigidExample", &RigidExample},
        {"ThinFlexible", &ThinFlexible},       {"ThickRigid", &ThickRigid},
        {"MinimumRigid", &MinimumRigid},       {"LongestFlexible", &LongestFlexible},
        {"LongestRigid", &LongestRigid},
    };
    std::string json = "{";
    for (const auto& [name, e] : examples) {
        // The first entry is recognised by comparing its pointer with the first pair's, so no
        // comma is written before it.
        json += (e == examples[0].second ? "\n" : ",\n") + JsonQuoted(name) + ": {";
        json += "\"rigid\": " + std::string(e->Rigid ? "true" : "false") +
                ", \"texts\": {\"Combo1\": " + JsonQuoted(e->Common.Reliability);
        for (const auto& [control, text] : TextsOf(*e))
            if (!text.empty())
                json += ", " + JsonQuoted(control) + ": " + JsonQuoted(text);
        json += "}, \"design\": " + JsonQuoted(e->Design) + ", \"slab\": " + JsonQuoted(e->Slab) +
                ", \"traffic\": " + JsonQuoted(e->Traffic) + "}";
    }
    return json + "\n}\n";
}

// Builds one JSON object with the warning box's title, the several-cells message for the initial
// PSI, the messages by name, the captions of each mode, the spoken texts by group, and a "record"
// object. That object holds the heading with this build's Version, the headings, the month names,
// the number of reliability levels, the status texts and three row tables.
std::string Texts() {
    using namespace viandor::testing;
    const std::pair<const char*, const char*> messages[] = {
        {"ReliabilityMessage", ReliabilityMessage},
        {"SoMessage", SoMessage},
        {"ServiceabilityMessage", ServiceabilityMessage},
        {"MrMessage", MrMessage},
        {"SNMessage", SNMessage},
        {"FlexibleW18Message", FlexibleW18Message},
        {"KMessage", KMessage},
        {"EcMessage", EcMessage},
        {"ScMessage", ScMessage},
        {"JMessage", JMessage},
        {"CdMessage", CdMessage},
        {"DMessage", DMessage},
        {"RigidW18Message", RigidW18Message},
        {"OffScaleMessage", OffScaleMessage},
        {"FlexibleTrafficWarning", FlexibleTrafficWarning},
        {"SNWarning", SNWarning},
        {"RigidTrafficWarning", RigidTrafficWarning},
        {"ThicknessWarning", ThicknessWarning},
        {"MinimumWarning", MinimumWarning},
    };
    std::string json =
        "{\"warningTitle\": " + JsonQuoted(WarningTitleText) +
        ",\n\"severalCellsInInitialPSI\": " + JsonQuoted(SeveralCellsMessage("PSI inicial")) +
        ",\n\"messages\": {";
    for (const auto& [name, text] : messages)
        json +=
            (name == messages[0].first ? "\n" : ",\n") + JsonQuoted(name) + ": " + JsonQuoted(text);
    json += "},\n\"captions\": {";
    // Each mode is keyed by the pavement option and the mode option joined by a space, so
    // "Option1_1 Option2_0" is the rigid design captions.
    const std::pair<const char*, const ModeCaptions*> modes[] = {
        {"Option1_0 Option2_0", &FlexibleDesignCaptions},
        {"Option1_0 Option2_1", &FlexibleTrafficCaptions},
        {"Option1_1 Option2_0", &RigidDesignCaptions},
        {"Option1_1 Option2_1", &RigidTrafficCaptions},
    };
    for (const auto& [options, c] : modes) {
        json += (c == modes[0].second ? "\n" : ",\n") + JsonQuoted(options) + ": {";
        json += "\"Frame4\": " + JsonQuoted(c->Frame4) + ", \"Label4\": " + JsonQuoted(c->Label4) +
                ", \"Label5\": " + JsonQuoted(c->Label5) +
                ", \"Option2_0\": " + JsonQuoted(c->Option2_0) +
                ", \"Label7\": " + JsonQuoted(c->Label7) +
                ", \"Label6\": " + JsonQuoted(c->Label6) +
                ", \"Frame6\": " + JsonQuoted(c->Frame6) + "}";
    }
    json += "},\n\"spoken\": {";
    const std::pair<const char*, std::span<const SpokenControl>> spoken[] = {
        {"both", SpokenInBothModes},
        {"rigidInputs", SpokenRigidInputs},
        {"Option1_0", SpokenFlexible},
        {"Option1_1", SpokenRigid},
    };
    for (const auto& [group, rows] : spoken) {
        json += (group == spoken[0].first ? "\n" : ",\n") + JsonQuoted(group) + ": [";
        // Each spoken row becomes a three-string array of control, name and description. The
        // address comparison with rows.front() keeps the comma out before the first row of each
        // group.
        for (const SpokenControl& row : rows)
            json += (&row == &rows.front() ? "" : ", ") + std::string("[") +
                    JsonQuoted(row.Control) + ", " + JsonQuoted(row.Name) + ", " +
                    JsonQuoted(row.Description) + "]";
        json += "]";
    }
    json += "},\n\"record\": {\"heading\": " + JsonQuoted(RecordHeading(viandor::Version)) +
            ",\n\"headings\": [";
    for (const char* heading : RecordHeadings)
        json += (heading == RecordHeadings[0] ? "" : ", ") + JsonQuoted(heading);
    json += "],\n\"months\": [";
    for (std::string_view month : viandor::MonthNames)
        json += (month == viandor::MonthNames[0] ? "" : ", ") + JsonQuoted(month);
    // "levels" is the count of entries in the reliability table, not a list of them.
    json += "],\n\"levels\": " + std::to_string(viandor::ReliabilityTable.size()) +
            ",\n\"noResult\": " + JsonQuoted(NoResultText) +
            ",\n\"dataChanged\": " + JsonQuoted(DataChangedText) +
            ",\n\"noLevelChosen\": " + JsonQuoted(NoLevelChosenText) +
            ",\n\"copied\": " + JsonQuoted(RecordCopiedText) +
            ",\n\"resultCopied\": " + JsonQuoted(ResultCopiedText) +
            ",\n\"refused\": " + JsonQuoted(ClipboardRefusedText) + ",\n\"rigidExample\": [";
    // The lambda appends each RecordCells as a seven-string array: name, value, unit, SI value, SI
    // unit, technical value, technical unit. The caller writes the brackets that enclose each
    // table.
    auto rows = [&json](std::span<const RecordCells> cells) {
        for (const RecordCells& row : cells)
            json += (&row == cells.data() ? "\n[" : ",\n[") + JsonQuoted(row.Name) + ", " +
                    JsonQuoted(row.Value) + ", " + JsonQuoted(row.Unit) + ", " +
                    JsonQuoted(row.SIValue) + ", " + JsonQuoted(row.SIUnit) + ", " +
                    JsonQuoted(row.TechnicalValue) + ", " + JsonQuoted(row.TechnicalUnit) + "]";
    };
    // Three tables are written in turn: the rigid example's record rows, the project rows, and the
    // rigid design's check rows.
    rows(RigidExampleRecord);
    json += "],\n\"project\": [";
    rows(RecordProjectRows);
    json += "],\n\"rigidCheck\": [";
    rows(RigidExampleCheck);
    return json + "]}}\n";
}

// Writes a JSON array of the manual's worked examples to stdout and returns the exit code. The
// examples are read by the same code that holds the manual to the engine. At the first example
// that reports problems, it writes the example's name and its first problem to stderr and returns
// 1 before anything reaches stdout.
int PrintManual() {
    using namespace viandor;
    const std::vector<testing::ManualExample> examples = testing::Examples(testing::ReadManual());
    std::string json = "[";
    for (const testing::ManualExample& example : examples) {
        if (!example.Problems.empty()) {
            std::fprintf(stderr, "%s: %s\n", example.Name.c_str(),
                         example.Problems.front().c_str());
            return 1;
        }
        const DesignSheet& sheet = example.Sheet;
        json += json.size() > 1 ? ",\n" : "\n";
        json += "{\"name\": " + JsonQuoted(example.Name);
        // The options come from the parsed sheet itself: Option1_0 or Option1_1 for the pavement,
        // and Option2_0 for design or Option2_1 for traffic.
        json += ", \"options\": [\"" + std::string(sheet.Flexible() ? "Option1_0" : "Option1_1") +
                "\", \"" + (sheet.Designing() ? "Option2_0" : "Option2_1") + "\"]";
        json += ", \"reliability\": " + JsonQuoted(sheet.Texts.Reliability);
        json += ", \"texts\": {";
        bool first = true;
        // The texts come from the text bindings. Only bindings whose direction is Input and whose
        // member, reached through the binding's pointer to member, holds a non-empty text are
        // written.
        for (const TextBinding& text : TextBindings) {
            if (text.Way != Direction::Input || (sheet.Texts.*text.Member).empty())
                continue;
            json += (first ? "" : ", ") + JsonQuoted(std::string(text.Name)) + ": " +
                    JsonQuoted(sheet.Texts.*text.Member);
            first = false;
        }
        json += "}, \"result\": " + JsonQuoted(example.Result);
        json += ", \"observation\": " + JsonQuoted(example.Observation) + "}";
    }
    json += "\n]\n";
    std::fputs(json.c_str(), stdout);
    // A manual with no examples still prints an empty array, but the exit code is 1.
    return examples.empty() ? 1 : 0;
}

} // namespace

// The first argument picks what is printed. "manual" is handled apart because PrintManual writes
// its own output and chooses its own exit code. The other four names are looked up in the table,
// and their JSON is printed with exit code 0.
int main(int argc, char** argv) {
    // Without an argument, the empty name matches nothing and falls through to the usage message.
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "manual")
        return PrintManual();
    const std::pair<const char*, std::string (*)()> parts[] = {
        {"layout", Layout}, {"longest", Longest}, {"examples", Examples}, {"texts", Texts}};
    for (const auto& [name, part] : parts) {
        if (what == name) {
            std::fputs(part().c_str(), stdout);
            return 0;
        }
    }
    // An unknown or missing name prints the usage to stderr and exits with 2.
    std::fputs("usage: test_data_json layout|longest|examples|manual|texts\n", stderr);
    return 2;
}
