// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/design_record.h"

#include "engine/numbers.h"
#include "engine/reliability.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/control_table.h"
#include "layout/record_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace viandor {
namespace {

// The units of the values whose captions name them by symbol ("W18 =",
// "D ="): the traffic in equivalent single axle loads, the slab in inches
// as the slab's frame writes them; the structural number has none.
struct SymbolUnit {
    std::string_view Symbol, Unit;
};
constexpr SymbolUnit SymbolUnits[]{{"W18", "ESAL"}, {"D", "plg"}};
constexpr std::string_view Traffic = SymbolUnits[0].Symbol;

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

// "Módulo de rotura del concreto - Sc (psi)" -> "... - Sc": the unit has its
// own column.
std::string_view WithoutUnit(std::string_view name, std::string_view unit) {
    if (unit.empty())
        return name;
    const std::string suffix = " (" + std::string(unit) + ")";
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}

// The text box `row` holding `text`: named as a screen reader names it, its
// value as the calculation reads it, with its unit and SI equivalent.
RecordEntry Entry(const DesignSheet& sheet, const ControlRow& row, const std::string& text) {
    const SpokenTexts spoken = SpokenTextsOf(sheet.View, row);
    const std::string_view name = Symbol(spoken.Name);
    std::string_view unit = UnitOf(sheet.View, row);
    if (unit.empty())
        unit = SymbolUnitOf(name);
    const SIQuantity si = ToSI(ReadNumber(text), unit, sheet.DecimalMark);
    return {std::string(WithoutUnit(name, unit)), AsRead(text, sheet.DecimalMark),
            std::string(unit), si.Value, si.Unit};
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

// The level chosen in the combo, in percent: its label is "95 %  Zr=-1.645".
RecordEntry Reliability(const DesignSheet& sheet) {
    RecordEntry entry{
        std::string(SpokenTextsOf(sheet.View, *FindControl(ReliabilityCombo.Name)).Name),
        std::string(NoLevelChosen),
        {}};
    const std::string_view label = sheet.*ReliabilityCombo.Text;
    if (LookupReliability(label)) {
        entry.Value = AsRead(label.substr(0, label.find(' ')), sheet.DecimalMark);
        entry.Unit = "%";
    }
    return entry;
}

} // namespace

DesignRecord RecordOf(const DesignSheet& sheet, RecordState state) {
    const bool result = state != RecordState::NoResult;
    DesignRecord record;
    record.Title =
        std::string(FormCaption) + " " + std::string(Version) + " — " + std::string(RecordSubject);
    record.State = state;
    record.Pavement = Chosen(sheet, PavementGroup);
    record.Analysis = Chosen(sheet, AnalysisGroup);
    record.Reliability = Reliability(sheet);

    std::vector<const TextBinding*> inputs;
    // Without a result, only what is typed: nothing was read yet.
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input && Read(sheet, text) &&
            (result || !(sheet.*text.Member).empty()))
            inputs.push_back(&text);
    std::sort(inputs.begin(), inputs.end(), [](const TextBinding* a, const TextBinding* b) {
        return FindControl(a->Name)->TabIndex < FindControl(b->Name)->TabIndex;
    });
    for (const TextBinding* text : inputs)
        record.Inputs.push_back(Entry(sheet, *FindControl(text->Name), sheet.*text->Member));

    const ControlRow& shown = *FindControl(ResultText.Name);
    record.ResultCaption = std::string(CaptionOf(sheet.View, shown.Container));
    record.Result = Entry(sheet, shown, result ? sheet.*ResultText.Member : std::string());
    if (result) {
        // What the equation used beside the inputs, as it used them.
        record.Derived = {
            {"ZR", FormatNumber(sheet.Zr, NumberPattern::Plain, sheet.DecimalMark), {}},
            {"ΔPSI",
             FormatNumber(sheet.PSIi - sheet.PSIf, NumberPattern::Plain, sheet.DecimalMark),
             {}},
        };
        // The result box shows whatever it shows ("5.00 mín." included);
        // a traffic is also given in whole axles, as its pattern rounds it.
        record.Result.Value = sheet.*ResultText.Member;
        if (record.Result.Name == Traffic)
            record.ResultInFull = {
                record.Result.Name + " (completo)",
                FormatNumber(std::round(sheet.W18), NumberPattern::Plain, sheet.DecimalMark),
                record.Result.Unit};
    } else {
        record.Result.Value.clear();
        record.Result.SIValue.clear();
        record.Result.SIUnit.clear();
    }
    const ControlRow& observation = *FindControl(ObservationText.Name);
    record.Observation = {std::string(CaptionOf(sheet.View, observation.Container)),
                          result ? sheet.*ObservationText.Member : std::string(),
                          {}};
    return record;
}

} // namespace viandor
