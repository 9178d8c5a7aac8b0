// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design as text, for a printed record: the pavement, the analysis, the
// reliability and every input the mode reads, each named as a screen reader
// names it and with its unit, then the result under its frame's caption and
// the observation. Everything comes from the sheet and the layout table.

#include "engine/design_sheet.h"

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

struct RecordEntry {
    std::string Name, Value, Unit;
    bool operator==(const RecordEntry&) const = default;
};

struct DesignRecord {
    std::string Title; // "Viandor 2.0.0 — Diseño de pavimentos AASHTO 1993"
    RecordEntry Pavement, Analysis, Reliability;
    std::vector<RecordEntry> Inputs; // the inputs the mode reads, in Tab order
    std::string ResultCaption;       // the result frame's caption
    RecordEntry Result;              // Value empty: no result shown
    RecordEntry Observation;         // Value empty: none
};

// The record of what `sheet` holds now.
DesignRecord RecordOf(const DesignSheet& sheet);

} // namespace viandor
