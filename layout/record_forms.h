// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design record written out, the same on every face: its rows in the
// order every form lists them, a row as a line reads ("D: 10,00 plg (25,4
// cm)", as the printed page has it, layout/printed_page.h), and the forms it
// is copied in: an HTML heading and one table that pastes as a table into a
// word processor, and tab-separated rows that paste as cells into a
// spreadsheet. Numbers are shown with the sheet's decimal mark and no
// grouping; the HTML also gives each number's value and format in the forms
// spreadsheets read whatever their regional setting, while the tab-separated
// text, which has no such form, is read as numbers under the sheet's own.

#include "layout/design_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace viandor {

// What a face says once it has copied, or could not.
inline constexpr std::string_view RecordCopied = "Registro copiado";
inline constexpr std::string_view ResultCopied = "Resultado copiado";
inline constexpr std::string_view ClipboardRefused =
    "El navegador no permitió usar el portapapeles; no se copió nada";

// The table's column headings: quantity, value, unit, SI value, SI unit,
// and a stress in the technical (kilogram-force) units memos also give.
inline constexpr std::string_view RecordColumns[] = {
    "Magnitud", "Valor", "Unidad", "Valor SI", "Unidad SI", "Valor técnico", "Unidad técnica"};

// The lines a memo fills in by hand: the project and its section, who
// prepared the design and who reviewed it. The copy has them as rows with
// empty values, the printed page as lines to write on.
inline constexpr std::string_view ProjectNames[] = {"Proyecto", "Tramo", "Elaborado por",
                                                    "Revisado por"};

// ProjectNames as rows with nothing in them.
std::vector<RecordEntry> ProjectRows();

// What the record lists before its result: pavement, analysis, reliability,
// inputs, derived values.
std::vector<RecordEntry> DataRows(const DesignRecord& record);

// The result's lines, those with a value: the result (and a traffic in
// full), the observation.
std::vector<RecordEntry> ResultRows(const DesignRecord& record);

// The check under its heading, a row with its name alone; none without a
// result.
std::vector<RecordEntry> CheckRows(const DesignRecord& record);

// Every row of the record in order: ProjectRows, DataRows, ResultRows,
// CheckRows.
std::vector<RecordEntry> RecordRows(const DesignRecord& record);

// "10,00 plg (25,4 cm)", "650 psi (4,48 MPa; 45,7 kg/cm²)": what a line
// says after the name.
std::string ValueTextOf(const RecordEntry& entry);

// "D: 10,00 plg (25,4 cm)".
std::string LineOf(const RecordEntry& entry);

// What the record says of its state: NoResult, DataChanged, or nothing.
std::string_view StateLine(const DesignRecord& record);

// `printed`: when the record was made, as the face writes dates.
std::string RecordHtml(const DesignRecord& record, std::string_view printed);
std::string RecordTsv(const DesignRecord& record, std::string_view printed);

// A copy with nothing selected: the shown result as it stands, and the note
// that says so; with no result, nothing to copy (the clipboard keeps what it
// holds) and the note that says that.
struct ResultCopy {
    std::string Text;
    std::string_view Note;
};
ResultCopy CopyOfResult(const DesignSheet& sheet);

} // namespace viandor
