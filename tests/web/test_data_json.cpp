// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the browser tests hold the page to, as JSON, from the sources the
// desktop window and its tests use:
//   layout   the layout table (twips), the form and the column's order;
//   longest  the longest flexible and rigid designs the accepted ranges
//            allow (tests/worked_examples.h), shaped as the manual's;
//   manual   the manual's worked examples, read by the same code that holds
//            the manual to the engine: which option of each group to click,
//            the text of each input control, and the result and observation
//            the manual promises.

#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/column.h"
#include "manual_examples.h"
#include "tests/worked_examples.h"

#include <cstdio>
#include <string>

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string Layout() {
    using namespace viandor;
    std::string json = "{\"name\": " + Quoted(std::string(FormName)) +
                       ", \"width\": " + std::to_string(FormWidth) +
                       ", \"height\": " + std::to_string(FormHeight) +
                       ", \"twipsPerPixel\": " + std::to_string(TwipsPerPixel) +
                       ", \"controls\": [";
    for (const ControlRow& row : ControlTable) {
        json += row.Name == ControlTable.front().Name ? "\n" : ",\n";
        json += "{\"name\": " + Quoted(std::string(row.Name)) +
                ", \"container\": " + Quoted(std::string(row.Container)) +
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
        json += "{\"name\": " + Quoted(std::string(cell.Name)) +
                ", \"beside\": " + (cell.Place == ColumnPlace::Beside ? "true" : "false") + "}";
    }
    return json + "\n]}\n";
}

std::string Longest() {
    using namespace viandor::testing;
    std::string json = "[";
    for (const WorkedExample* e : {&LongestFlexible, &LongestRigid}) {
        const std::pair<const char*, std::string> texts[] = {
            {"Text2", e->Common.So},    {"Text3", e->Common.PSIi},
            {"Text4", e->Common.PSIf},  {"Text5", e->Rigid ? e->Materials.k : e->Mr},
            {"Text1", e->Materials.Ec}, {"Text8", e->Materials.Sc},
            {"Text9", e->Materials.J},  {"Text10", e->Materials.Cd},
            {"Text7", e->W18},
        };
        json += json.size() > 1 ? ",\n" : "\n";
        json += "{\"name\": \"" + std::string(e->Rigid ? "rigid" : "flexible") + "\"";
        json += ", \"options\": [\"" + std::string(e->Rigid ? "Option1_1" : "Option1_0") +
                "\", \"Option2_0\"], \"reliability\": " + Quoted(e->Common.Reliability) +
                ", \"texts\": {";
        bool first = true;
        for (const auto& [name, text] : texts) {
            if (text.empty())
                continue;
            json += (first ? "" : ", ") + Quoted(name) + ": " + Quoted(text);
            first = false;
        }
        json += "}, \"result\": " + Quoted(e->Design) + "}";
    }
    return json + "\n]\n";
}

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
        json += "{\"name\": " + Quoted(example.Name);
        json += ", \"options\": [\"" + std::string(sheet.Option1[0] ? "Option1_0" : "Option1_1") +
                "\", \"" + (sheet.Option2[0] ? "Option2_0" : "Option2_1") + "\"]";
        json += ", \"reliability\": " + Quoted(sheet.Combo1);
        json += ", \"texts\": {";
        bool first = true;
        for (const TextBinding& text : TextBindings) {
            if (text.Way != Direction::Input || (sheet.*text.Member).empty())
                continue;
            json += (first ? "" : ", ") + Quoted(std::string(text.Name)) + ": " +
                    Quoted(sheet.*text.Member);
            first = false;
        }
        json += "}, \"result\": " + Quoted(example.Result);
        json += ", \"observation\": " + Quoted(example.Observation) + "}";
    }
    json += "\n]\n";
    std::fputs(json.c_str(), stdout);
    return examples.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "manual")
        return PrintManual();
    if (what == "layout" || what == "longest") {
        std::fputs((what == "layout" ? Layout() : Longest()).c_str(), stdout);
        return 0;
    }
    std::fputs("usage: test_data_json layout|longest|manual\n", stderr);
    return 2;
}
