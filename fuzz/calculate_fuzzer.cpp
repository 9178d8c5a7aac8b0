// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds a design sheet from arbitrary text and presses "Calcular" on it, in
// every mode and direction, then judges what the command left: at most one
// warning box with a known refusal, the last result untouched after a refusal,
// and otherwise a result of the right shape and value with the right
// observation. Each command must end within the search bound.
//
// Input, one field per line:
//   line 1: pavement ('f' flexible, 'r' rigid, 'b' both selected, else none),
//           analysis ('d' design, 't' traffic, 'b' both, else none),
//           decimal mark (',' a comma, else a point);
//   line 2: the reliability text, or "#" and one character that picks a row;
//   then Text2 (So), Text3 (PSIi), Text4 (PSIf), Text5 (Mr or k), Text1 (Ec),
//   Text8 (Sc), Text9 (J), Text10 (Cd), Text7; missing lines are empty.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "engine/rigid.h"
#include "fuzz/require.h"
#include "fuzz/shown_number.h"
#include "tests/expected_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using viandor::DesignSheet;
using viandor::fuzz::HasShape;
using viandor::fuzz::Shape;
using viandor::fuzz::ShownValue;

constexpr std::string_view LastResult = "7.77"; // what a refusal must leave shown

using viandor::testing::MinimumWarning;
using viandor::testing::RigidTrafficWarning;
using viandor::testing::ThicknessWarning;
constexpr const char* FlexibleTrafficWarning = viandor::testing::FlexibleTrafficWarning;
constexpr const char* StructuralNumberWarning = viandor::testing::SNWarning;

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A group's choice by its letter; any other leaves it unchosen.
template <class Choice>
Choice ChoiceOf(char letter, char first, char second, Choice none) {
    return letter == first ? Choice(1) : letter == second ? Choice(2) : none;
}

DesignSheet SheetFrom(std::string_view text) {
    std::vector<std::string> lines = Lines(text);
    lines.resize(std::max<std::size_t>(lines.size(), 11));
    const std::string& mode = lines[0];
    // As the window leaves it after start-up and the choices; a group is then
    // set directly, since a face's controls can hold no choice.
    DesignSheet sheet;
    viandor::StartUp(sheet);
    viandor::ChoosePavement(
        sheet, ChoiceOf(mode.size() > 0 ? mode[0] : ' ', 'f', 'r', viandor::PavementType::None));
    viandor::ChooseAnalysis(
        sheet, ChoiceOf(mode.size() > 1 ? mode[1] : ' ', 'd', 't', viandor::AnalysisType::None));
    sheet.DecimalMark = mode.size() > 2 && mode[2] == ',' ? "," : ".";
    const std::string& reliability = lines[1];
    if (reliability.size() == 2 && reliability[0] == '#') {
        const auto row =
            static_cast<unsigned char>(reliability[1]) % viandor::ReliabilityTable.size();
        sheet.Texts.Reliability = viandor::ReliabilityTable[row].Label;
    } else {
        sheet.Texts.Reliability = reliability;
    }
    sheet.Texts.So = lines[2];
    sheet.Texts.PSIi = lines[3];
    sheet.Texts.PSIf = lines[4];
    sheet.Texts.Subgrade = lines[5];
    sheet.Texts.Ec = lines[6];
    sheet.Texts.Sc = lines[7];
    sheet.Texts.J = lines[8];
    sheet.Texts.Cd = lines[9];
    sheet.Texts.AnalysisInput = lines[10];
    sheet.Texts.Result = LastResult;
    return sheet;
}

struct Boxes {
    int Count = 0;
    std::string Text;
};

// A field holding several pasted cells is refused by its name.
bool IsSeveralCells(std::string_view text) {
    for (const char* field :
         {"So", "PSI inicial", "PSI final", "Mr", "k", "Ec", "Sc", "J", "Cd", "SN", "D", "W18"})
        if (text == viandor::testing::SeveralCellsMessage(field))
            return true;
    return false;
}

bool IsRefusal(std::string_view text, bool rigid) {
    using viandor::testing::Refusals;
    return std::find(std::begin(Refusals), std::end(Refusals), text) != std::end(Refusals) ||
           (rigid && text == viandor::testing::OffScaleMessage) || IsSeveralCells(text);
}

// A result whose shown value is within the rounding of its pattern.
void CheckShown(const DesignSheet& sheet, Shape shape, double value) {
    VIANDOR_REQUIRE(HasShape(sheet.Texts.Result, sheet.DecimalMark, shape));
    VIANDOR_REQUIRE(!sheet.Texts.Result.starts_with("-"));
    const double shown = ShownValue(sheet.Texts.Result, sheet.DecimalMark);
    const double tolerance = shape == Shape::Fixed ? 0.005 + value * 1e-15 : value * 0.00501;
    VIANDOR_REQUIRE(std::fabs(shown - value) <= tolerance);
}

void CheckRun(const DesignSheet& sheet, const Boxes& boxes) {
    VIANDOR_REQUIRE(boxes.Count <= 1);
    VIANDOR_REQUIRE(sheet.Trials <= viandor::MaxThicknessTrials);
    const bool flexible = sheet.Flexible();
    const bool rigid = !flexible && sheet.Rigid();
    const bool traffic = sheet.RatingTraffic();

    if (boxes.Count == 1 || (!flexible && !rigid)) {
        if (boxes.Count == 1)
            VIANDOR_REQUIRE(IsRefusal(boxes.Text, rigid));
        VIANDOR_REQUIRE(sheet.Texts.Result == LastResult);
        VIANDOR_REQUIRE(sheet.Texts.Observation.empty());
        return;
    }
    VIANDOR_REQUIRE(viandor::LookupReliability(sheet.Texts.Reliability).has_value());
    if (flexible && traffic) {
        VIANDOR_REQUIRE(sheet.SN >= 1 && sheet.SN <= 9);
        CheckShown(sheet, Shape::Scientific, sheet.W18);
        const bool outside = sheet.W18 < 50000 || sheet.W18 > 50000000;
        VIANDOR_REQUIRE(sheet.Texts.Observation == (outside ? FlexibleTrafficWarning : ""));
    } else if (flexible) {
        VIANDOR_REQUIRE(sheet.W18 >= 50000 && sheet.W18 <= 50000000);
        CheckShown(sheet, Shape::Fixed, sheet.SN);
        VIANDOR_REQUIRE(sheet.Texts.Observation ==
                        (sheet.SN < 1 || sheet.SN > 9 ? StructuralNumberWarning : ""));
    } else if (traffic) {
        VIANDOR_REQUIRE(sheet.D >= 5 && sheet.D <= 14);
        CheckShown(sheet, Shape::Scientific, sheet.W18);
        const bool outside = sheet.W18 < 50000 || sheet.W18 > 1000000000;
        VIANDOR_REQUIRE(sheet.Texts.Observation == (outside ? RigidTrafficWarning : ""));
    } else {
        VIANDOR_REQUIRE(sheet.W18 >= 50000 && sheet.W18 <= 1000000000);
        VIANDOR_REQUIRE(std::isfinite(sheet.D) && sheet.D > 0);
        VIANDOR_REQUIRE(sheet.D * 2 == std::floor(sheet.D * 2)); // a whole half inch
        if (sheet.D <= 5) {
            VIANDOR_REQUIRE(sheet.Texts.Result == "5.00 mín.");
            VIANDOR_REQUIRE(sheet.Texts.Observation == MinimumWarning);
        } else {
            CheckShown(sheet, Shape::Fixed, sheet.D);
            VIANDOR_REQUIRE(sheet.Texts.Observation == (sheet.D > 14 ? ThicknessWarning : ""));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DesignSheet sheet = SheetFrom({reinterpret_cast<const char*>(data), size});
    Boxes boxes;
    const viandor::WarningBox warningBox = [&boxes](std::string_view text, std::string_view title) {
        VIANDOR_REQUIRE(title == viandor::WarningTitle);
        ++boxes.Count;
        boxes.Text = text;
    };
    const viandor::PavementType pavement = sheet.Pavement;
    const viandor::AnalysisType analysis = sheet.Analysis;
    viandor::Calculate(sheet, warningBox);
    CheckRun(sheet, boxes);
    // The choices are the user's alone: the command leaves them.
    VIANDOR_REQUIRE(sheet.Pavement == pavement && sheet.Analysis == analysis);

    // Pressing again on the same texts repeats the same outcome: nothing of
    // the first run leaks into the second.
    const DesignSheet first = sheet;
    const Boxes firstBoxes = boxes;
    if (firstBoxes.Count == 0)
        sheet.Texts.Result = LastResult;
    boxes = {};
    viandor::Calculate(sheet, warningBox);
    CheckRun(sheet, boxes);
    VIANDOR_REQUIRE(boxes.Count == firstBoxes.Count && boxes.Text == firstBoxes.Text);
    VIANDOR_REQUIRE(sheet.Texts.Result == first.Texts.Result);
    VIANDOR_REQUIRE(sheet.Trials == first.Trials);
    VIANDOR_REQUIRE(sheet.Texts.Observation == first.Texts.Observation);
    return 0;
}
