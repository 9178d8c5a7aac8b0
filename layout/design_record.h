// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design as a record for a calculation memo, printed or copied: the
// pavement, the analysis, the reliability and every input the mode reads,
// each as the calculation read it, with its unit and SI equivalent; the
// values the equation derived from them; the result and the observation;
// the equation's terms, to check the result by hand.
// Everything comes from a sheet: the names from the layout table and the
// quantities the mode says the analysis reads and writes, the reliability's
// percent from its level's row; every face writes it the same way
// (layout/record_forms.h, layout/printed_page.h).

#include "engine/design_sheet.h"
#include "layout/record_check.h"
#include "layout/record_values.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viandor {

// What the record is headed with, after the program's name and version.
inline constexpr std::string_view RecordSubject = "Diseño de pavimentos AASHTO 1993";

// Said where a record has no result.
inline constexpr std::string_view NoResult = "Sin resultado calculado";

// Said where the window's data changed after the calculation it records.
inline constexpr std::string_view DataChanged =
    "Los datos cambiaron después del último cálculo; este resultado corresponde a los datos "
    "listados";

// Heads the equation's terms where the record holds a result
// (layout/record_check.h).
inline constexpr std::string_view CheckHeading = "Comprobación";

// The reliability's value where the combo holds none of the list's levels.
inline constexpr std::string_view NoLevelChosen = "ningún nivel elegido";

// One quantity: its name, its value written with the sheet's decimal mark,
// its unit, and the same in SI units where the unit is a US-customary one;
// each figure with the value a spreadsheet keeps for it, and what is said
// after the figures where the value needs it.
struct RecordEntry {
    std::string Name, Value, Unit;
    std::string SIValue = {}, SIUnit = {};
    std::optional<CellNumber> Number = {}, SINumber = {};
    std::string Note = {}; // "espesor mínimo del nomograma (5 plg)"
    // A stress also in kg/cm².
    std::string TechnicalValue = {}, TechnicalUnit = {};
    std::optional<CellNumber> TechnicalNumber = {};
    bool operator==(const RecordEntry&) const = default;
};

// Whether the record holds a result, and whether the window still shows the
// data it was calculated from.
enum class RecordState { NoResult, Current, Stale };

struct DesignRecord {
    std::string Title; // "Viandor 2.0.0 — Diseño de pavimentos AASHTO 1993"
    RecordState State = RecordState::NoResult;
    RecordEntry Pavement, Analysis, Reliability;
    std::vector<RecordEntry> Inputs;  // the inputs the mode reads, in Tab order
    std::vector<RecordEntry> Derived; // ZR and ΔPSI, with a result only
    std::string ResultCaption;        // the result frame's caption
    RecordEntry Result;               // Value empty: no result
    RecordEntry ResultInFull;         // a traffic's whole part; Value empty otherwise
    RecordEntry Observation;          // Value empty: none
    RecordCheck Check;                // the equation's terms, with a result only
};

// The record of `sheet`: the sheet of the last successful "Calcular" (Current
// or Stale), or the window as it stands (NoResult: only what is typed).
DesignRecord RecordOf(const DesignSheet& sheet, RecordState state);

} // namespace viandor
