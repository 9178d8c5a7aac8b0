// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/typed_controls.h"

#include "engine/numbers.h"
#include "engine/reliability.h"

#include <algorithm>
#include <utility>

namespace viandor::cli {
namespace {

// Absent and empty inputs both come back as an empty string, so every control left out is filled
// with "" exactly as an untouched text box would be.
std::string Given(const DesignInputs& inputs, std::string_view name) {
    const auto found = inputs.find(name);
    return found == inputs.end() ? std::string() : found->second;
}

// Only spaces and tabs are trimmed; a line feed or a no-break space stays and makes the text
// differ from every accepted word.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "flexible", "rigido" or "rígido", in any case ("RÍGIDO" too).
std::string Lowered(std::string_view text) {
    // Only ASCII letters are lowered byte by byte; other bytes pass through unchanged, so a
    // multi-byte letter needs the extra rewrite that follows.
    std::string lower(Trimmed(text));
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    // Each match has its second byte rewritten in place, so the length and `at` stay valid and
    // that match cannot be found again; the search restarts from the beginning and ends once none
    // is left.
    for (auto at = lower.find("\xC3\x8D"); at != std::string::npos; at = lower.find("\xC3\x8D"))
        lower[at + 1] = '\xAD';
    return lower;
}

// Digits with at most one decimal mark, nothing else: a percentage alone.
bool PlainPercentage(std::string_view text) {
    // "99,99" counts one mark and four digits and passes; "." alone has no digit, and "9.9.9" has
    // two marks, so both fail.
    int marks = 0, digits = 0;
    for (char c : text) {
        if (c == '.' || c == ',')
            ++marks;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return marks <= 1 && digits > 0;
}

} // namespace

// The reliability combo is checked before the text bindings; a control named by neither reads as
// empty.
std::string TypedControls::TextOf(std::string_view control) const {
    if (control == ReliabilityCombo.Name)
        return texts.*ReliabilityCombo.Text;
    for (const TextBinding& text : TextBindings)
        if (text.Name == control)
            return texts.*text.Member;
    return {};
}

// An option is looked up in the pavement group and then the analysis group; its position in the
// group's `Members` picks the flag at the same position of the stored selection. An option in
// neither group reads as not selected.
bool TypedControls::Selected(std::string_view option) const {
    for (const auto& [group, selection] :
         {std::pair{&PavementGroup, pavement}, std::pair{&AnalysisGroup, analysis}})
        for (std::size_t i = 0; i < group->Members.size(); ++i)
            if (group->Members[i] == option)
                return selection[i];
    return false;
}

// A text that is already a label of the list is kept as typed. Otherwise, "99.9 %" is trimmed to
// "99.9" and read as 99.9, then matched by exact equality against the table's percentages. A comma
// reads like a point, so "99,9" matches the same row.
std::string ReliabilityLabelFor(std::string_view typed) {
    if (FindReliability(typed) != nullptr)
        return std::string(typed);
    std::string_view percent = Trimmed(typed);
    if (percent.ends_with('%'))
        percent = Trimmed(percent.substr(0, percent.size() - 1));
    if (PlainPercentage(percent)) {
        const double value = ReadNumber(percent);
        const auto row = std::ranges::find(ReliabilityTable, value, &ReliabilityRow::Percent);
        if (row != ReliabilityTable.end())
            return std::string(row->Label);
    }
    return std::string(typed);
}

std::variant<TypedControls, std::string> ControlsFor(const DesignInputs& inputs) {
    TypedControls controls;
    // With no "pavimento", the text is empty and the pavement stays flexible, as at start-up.
    const std::string pavement = Lowered(Given(inputs, "pavimento"));
    const bool rigid = pavement == "rigido" || pavement == "rígido";
    if (!rigid && !pavement.empty() && pavement != "flexible")
        return "El pavimento \"" + Given(inputs, "pavimento") +
               "\" no es flexible ni rígido (rigido).";
    controls.pavement = {!rigid, rigid};

    // The request is upper-cased so "sn", "d" and "w18" are accepted. An empty request means
    // design.
    std::string asked(Trimmed(Given(inputs, "calcular")));
    for (char& c : asked)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    const std::string_view thickness = rigid ? "D" : "SN";
    const bool traffic = asked == "W18";
    // The thickness depends on the pavement: asking for "D" with a flexible pavement is refused,
    // and so is "SN" with a rigid one.
    if (!traffic && !asked.empty() && asked != thickness)
        return "Con pavimento " + std::string(rigid ? "rígido" : "flexible") + " se calcula " +
               std::string(thickness) + " o W18, no \"" + asked + "\".";
    controls.analysis = {!traffic, traffic};

    SheetTexts& texts = controls.texts;
    // Only a missing "R" keeps the combo's default label. A given but empty "R" is passed on and
    // is refused later by the calculation.
    texts.Reliability =
        inputs.contains("R") ? ReliabilityLabelFor(Given(inputs, "R")) : SheetTexts{}.Reliability;
    texts.So = Given(inputs, "So");
    texts.PSIi = Given(inputs, "PSIi");
    texts.PSIf = Given(inputs, "PSIf");
    // Only the subgrade modulus of the chosen pavement is read; the other one is ignored.
    texts.Subgrade = Given(inputs, rigid ? "k" : "Mr");
    texts.Ec = Given(inputs, "Ec");
    texts.Sc = Given(inputs, "Sc");
    texts.J = Given(inputs, "J");
    texts.Cd = Given(inputs, "Cd");
    // Rating traffic reads the given SN or D; designing reads the W18 to carry.
    texts.AnalysisInput = Given(inputs, traffic ? thickness : "W18");
    return controls;
}

} // namespace viandor::cli
