// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/design_record.h"

#include "layout/captions.h"
#include "layout/control_table.h"

#include <algorithm>
#include <array>

namespace viandor {
namespace {

// The units of the values whose captions name them by symbol ("W18 =",
// "D ="): the traffic in equivalent single axle loads, the slab in inches
// as the slab's frame writes them; the structural number has none.
struct SymbolUnit {
    std::string_view Symbol, Unit;
};
constexpr SymbolUnit SymbolUnits[]{{"W18", "ESAL"}, {"D", "plg"}};

// "W18 =" -> "W18": a caption that reads as an equation names its value.
std::string_view Symbol(std::string_view caption) {
    constexpr std::string_view equals = " =";
    return caption.ends_with(equals) ? caption.substr(0, caption.size() - equals.size()) : caption;
}

std::string_view SymbolUnitOf(std::string_view symbol) {
    for (const SymbolUnit& unit : SymbolUnits)
        if (unit.Symbol == symbol)
            return unit.Unit;
    return {};
}

// The text box `row` as a record line: its spoken name and its unit.
RecordEntry Entry(const DesignSheet& sheet, const ControlRow& row, const std::string& value) {
    const SpokenTexts spoken = SpokenTextsOf(sheet.View, row);
    const std::string_view name = Symbol(spoken.Name);
    std::string_view unit = UnitOf(sheet.View, row);
    if (unit.empty())
        unit = SymbolUnitOf(name);
    return {std::string(name), value, std::string(unit)};
}

// Whether the mode reads the input: the rigid inputs only where enabled.
bool Read(const DesignSheet& sheet, std::string_view name) {
    for (const RigidInput& input : RigidInputs)
        if (input.Name == name)
            return (sheet.View.*input.State).Enabled;
    return true;
}

// The chosen member of an option group, under the group's frame caption.
RecordEntry Chosen(const DesignSheet& sheet, std::string_view frame, std::string_view group,
                   const std::array<bool, 2>& selection) {
    std::string member(group);
    member += selection[1] ? "_1" : "_0";
    const bool any = selection[0] || selection[1];
    return {std::string(CaptionOf(sheet.View, frame)),
            any ? std::string(CaptionOf(sheet.View, member)) : std::string(),
            {}};
}

} // namespace

DesignRecord RecordOf(const DesignSheet& sheet) {
    DesignRecord record;
    record.Title =
        std::string(FormCaption) + " " + std::string(Version) + " — " + std::string(RecordSubject);
    record.Pavement = Chosen(sheet, "Frame1", "Option1", sheet.Option1);
    record.Analysis = Chosen(sheet, "Frame5", "Option2", sheet.Option2);
    const ControlRow& combo = *FindControl("Combo1");
    record.Reliability = {std::string(SpokenTextsOf(sheet.View, combo).Name), sheet.Combo1, {}};

    std::vector<const BoundText*> inputs;
    // Without a result, only what is typed: nothing was read yet.
    for (const BoundText& bound : BoundTexts)
        if (Read(sheet, bound.Name) && !(sheet.Text6.empty() && (sheet.*bound.Member).empty()))
            inputs.push_back(&bound);
    std::sort(inputs.begin(), inputs.end(), [](const BoundText* a, const BoundText* b) {
        return FindControl(a->Name)->TabIndex < FindControl(b->Name)->TabIndex;
    });
    for (const BoundText* bound : inputs)
        record.Inputs.push_back(Entry(sheet, *FindControl(bound->Name), sheet.*bound->Member));

    const ControlRow& result = *FindControl("Text6");
    record.ResultCaption = std::string(CaptionOf(sheet.View, result.Container));
    record.Result = Entry(sheet, result, sheet.Text6);
    const ControlRow& observation = *FindControl("Label12");
    record.Observation = {
        std::string(CaptionOf(sheet.View, observation.Container)), sheet.Label12, {}};
    return record;
}

} // namespace viandor
