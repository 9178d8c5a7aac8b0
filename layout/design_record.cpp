// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/design_record.h"

#include "engine/numbers.h"
#include "engine/reliability.h"
#include "engine/rigid.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/control_table.h"
#include "layout/mode_view.h"
#include "layout/record_check.h"
#include "layout/record_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace viandor {
namespace {

// A figure with its unit and its SI equivalent, where there is one.
RecordEntry Entry(std::string name, Figure figure, std::string_view unit, SIQuantity si = {}) {
    RecordEntry entry{std::move(name), std::move(figure.Text), std::string(unit)};
    entry.Number = std::move(figure.Cell);
    if (!si.Unit.empty()) {
        entry.SIValue = std::move(si.Value.Text);
        entry.SIUnit = std::move(si.Unit);
        entry.SINumber = std::move(si.Value.Cell);
    }
    if (!si.TechnicalUnit.empty()) {
        entry.TechnicalValue = std::move(si.Technical.Text);
        entry.TechnicalUnit = std::move(si.TechnicalUnit);
        entry.TechnicalNumber = std::move(si.Technical.Cell);
    }
    return entry;
}

// Inputs whose caption names them short of the manual ("So", "(J)"): the
// record gives the manual's name with the symbol, as it does Ec and Sc
// (layout/control_table.h). None: whatever the pavement.
struct ManualName {
    std::string_view Field;
    PavementType Pavement;
    std::string_view Name;
};
constexpr ManualName ManualNames[]{
    {"Text2", PavementType::None, "Desviación estándar total - So"},
    {"Text5", PavementType::Flexible, "Módulo resiliente efectivo de la subrasante - Mr"},
    {"Text5", PavementType::Rigid, "Módulo de reacción efectivo de la subrasante - k"},
    {"Text9", PavementType::None, "Coeficiente de transferencia de carga - J"},
    {"Text10", PavementType::None, "Coeficiente de drenaje - Cd"},
};

std::string_view ManualNameOf(const DesignSheet& sheet, std::string_view field) {
    for (const ManualName& name : ManualNames)
        if (name.Field == field &&
            (name.Pavement == PavementType::None || name.Pavement == sheet.Pavement))
            return name.Name;
    return {};
}

// An input as the calculation read it, named as the record names it: by the
// quantity the mode says it holds, else by the manual's name, else by its
// caption (without the unit the caption adds), with its unit and SI
// equivalent.
RecordEntry Input(const DesignSheet& sheet, const TextBinding& text) {
    const ControlRow& row = *FindControl(text.Name);
    const std::string& typed = sheet.Texts.*text.Member;
    // The unit may be a caption of the view: it lives as long as the view.
    const ViewState view = ViewOf(sheet);
    std::string name;
    std::string_view unit;
    if (text.Holds) {
        const Quantity& quantity = view.*text.Holds;
        name = quantity.Symbol;
        unit = quantity.Unit;
    } else {
        const std::string_view manual = ManualNameOf(sheet, text.Name);
        name = !manual.empty()          ? std::string(manual)
               : row.RecordName.empty() ? SpokenTextsOf(view, row).Name
                                        : std::string(row.RecordName);
        unit = UnitOf(view, row);
    }
    return Entry(std::move(name), AsRead(typed, sheet.DecimalMark), unit,
                 ToSI(ReadNumber(typed), unit, sheet.DecimalMark));
}

// Whether the mode reads the input: the rigid inputs only where enabled.
bool Read(const DesignSheet& sheet, const TextBinding& text) {
    const ViewState view = ViewOf(sheet);
    const FieldState* rigid = RigidStateOf(view, text);
    return rigid == nullptr || rigid->Enabled;
}

// The chosen member of an option group, under the group's frame caption.
RecordEntry Chosen(const DesignSheet& sheet, const OptionGroupBinding& group) {
    const Selection selection = group.Selected(sheet);
    const bool any = selection[0] || selection[1];
    const ViewState view = ViewOf(sheet);
    return {std::string(CaptionOf(view, group.Frame)),
            any ? std::string(CaptionOf(view, group.Members[selection[1] ? 1 : 0])) : std::string(),
            {}};
}

// The level chosen in the combo, in percent.
RecordEntry Reliability(const DesignSheet& sheet) {
    RecordEntry entry{
        std::string(SpokenTextsOf(ViewOf(sheet), *FindControl(ReliabilityCombo.Name)).Name),
        std::string(NoLevelChosen),
        {}};
    if (const ReliabilityRow* level = FindReliability(sheet.Texts.*ReliabilityCombo.Text))
        return Entry(std::move(entry.Name),
                     Written(level->Percent, NumberPattern::Plain, sheet.DecimalMark), "%");
    return entry;
}

// The result as the box writes it, with the sheet's mark, its unit and the
// SI equivalent of the number the calculation found; the minimum slab, which
// the box shows as "5.00 mín.", as 5,00 and said in words. Without a result,
// only the quantity's name and unit.
RecordEntry Result(const DesignSheet& sheet, bool shown) {
    const ViewState view = ViewOf(sheet);
    const Quantity& quantity = view.*ResultText.Holds;
    if (!shown || !quantity.Value)
        return {std::string(quantity.Symbol), {}, std::string(quantity.Unit)};
    const double value = quantity.Value(sheet);
    RecordEntry entry =
        Entry(std::string(quantity.Symbol), Written(value, quantity.Pattern, sheet.DecimalMark),
              quantity.Unit, ToSI(value, quantity.Unit, sheet.DecimalMark));
    if (quantity.Value == SlabThickness.Value && AtMinimumSlab(sheet))
        entry.Note = MinimumSlabNote;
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
            (result || !(sheet.Texts.*text.Member).empty()))
            inputs.push_back(&text);
    std::sort(inputs.begin(), inputs.end(), [](const TextBinding* a, const TextBinding* b) {
        return FindControl(a->Name)->TabIndex < FindControl(b->Name)->TabIndex;
    });
    for (const TextBinding* text : inputs)
        record.Inputs.push_back(Input(sheet, *text));

    const ControlRow& shown = *FindControl(ResultText.Name);
    record.ResultCaption = std::string(CaptionOf(ViewOf(sheet), shown.Container));
    record.Result = Result(sheet, result);
    if (result) {
        // What the equation used beside the inputs, as it used them.
        // ZR with the reliability table's three decimals.
        record.Derived = {
            Entry("ZR", Written(sheet.Zr, 3, sheet.DecimalMark), ""),
            Entry("ΔPSI", Written(sheet.PSIi - sheet.PSIf, NumberPattern::Plain, sheet.DecimalMark),
                  ""),
        };
        // A traffic is also given in whole axles: the whole part, which the
        // searches compare with a traffic asked for.
        if (record.Result.Name == Traffic.Symbol)
            record.ResultInFull = Entry(
                record.Result.Name + " (completo)",
                Written(IntegerPart(Traffic.Value(sheet)), NumberPattern::Plain, sheet.DecimalMark),
                record.Result.Unit);
        record.Check = CheckOf(sheet);
    }
    const ControlRow& observation = *FindControl(ObservationText.Name);
    record.Observation = {std::string(CaptionOf(ViewOf(sheet), observation.Container)),
                          result ? sheet.Texts.*ObservationText.Member : std::string(),
                          {}};
    return record;
}

} // namespace viandor
