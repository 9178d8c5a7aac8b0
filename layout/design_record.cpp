// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/design_record.h"

#include "layout/binding.h"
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
bool Read(const DesignSheet& sheet, const TextBinding& text) {
    const FieldState* rigid = RigidStateOf(sheet.View, text);
    return rigid == nullptr || rigid->Enabled;
}

// The chosen member of an option group, under the group's frame caption.
RecordEntry Chosen(const DesignSheet& sheet, const OptionGroupBinding& group) {
    const std::array<bool, 2>& selection = sheet.*group.Selection;
    const bool any = selection[0] || selection[1];
    return {std::string(CaptionOf(sheet.View, group.Frame)),
            any ? std::string(CaptionOf(sheet.View, group.Members[selection[1] ? 1 : 0]))
                : std::string(),
            {}};
}

} // namespace

DesignRecord RecordOf(const DesignSheet& sheet) {
    DesignRecord record;
    record.Title =
        std::string(FormCaption) + " " + std::string(Version) + " — " + std::string(RecordSubject);
    record.Pavement = Chosen(sheet, PavementGroup);
    record.Analysis = Chosen(sheet, AnalysisGroup);
    const ControlRow& combo = *FindControl(ReliabilityCombo.Name);
    record.Reliability = {
        std::string(SpokenTextsOf(sheet.View, combo).Name), sheet.*ReliabilityCombo.Text, {}};

    const std::string& result = sheet.*ResultText.Member;
    std::vector<const TextBinding*> inputs;
    // Without a result, only what is typed: nothing was read yet.
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input && Read(sheet, text) &&
            !(result.empty() && (sheet.*text.Member).empty()))
            inputs.push_back(&text);
    std::sort(inputs.begin(), inputs.end(), [](const TextBinding* a, const TextBinding* b) {
        return FindControl(a->Name)->TabIndex < FindControl(b->Name)->TabIndex;
    });
    for (const TextBinding* text : inputs)
        record.Inputs.push_back(Entry(sheet, *FindControl(text->Name), sheet.*text->Member));

    const ControlRow& resultRow = *FindControl(ResultText.Name);
    record.ResultCaption = std::string(CaptionOf(sheet.View, resultRow.Container));
    record.Result = Entry(sheet, resultRow, result);
    const ControlRow& observation = *FindControl(ObservationText.Name);
    record.Observation = {std::string(CaptionOf(sheet.View, observation.Container)),
                          sheet.*ObservationText.Member,
                          {}};
    return record;
}

} // namespace viandor
