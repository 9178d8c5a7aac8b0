// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/batch.h"

#include "cli/csv.h"
#include "cli/design_inputs.h"
#include "cli/terminal_design.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace viandor::cli {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Strips spaces and tabs at both ends, so " So\t" gives "So". An empty or all-blank text gives "",
// because both finds return npos and substr is never reached.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Each spelling is compared exactly, with no case folding, so "SecCion" is not taken as the
// section column.
bool NamesSection(std::string_view name) {
    return name == SectionName || name == "Seccion" || name == "sección" || name == "Sección" ||
           name == "SECCION" || name == "SECCIÓN";
}

// Where each column goes: the section, or an input by its name.
struct Columns {
    // Absent when the header has no section column; each row is then named by its number in the
    // file.
    std::optional<std::size_t> Section;
    // Pairs of column index and the input's own spelling from InputNames, kept in header order,
    // which is also the order of the output's input columns.
    std::vector<std::pair<std::size_t, std::string_view>> Inputs;
    // The header's field count; a row with any other count is not designed.
    std::size_t Count = 0;
};

// Fails on the first unknown or repeated name, writing the reason to `err`. Repeats are found by
// the canonical key, so "so" and "So" collide, as do "seccion" and "Sección", which both become
// SectionName.
std::optional<Columns> ColumnsOf(const std::vector<std::string>& header, std::ostream& err) {
    Columns columns;
    columns.Count = header.size();
    std::vector<std::string_view> seen;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = Trimmed(header[i]);
        const auto input = InputNamed(name);
        if (!input && !NamesSection(name)) {
            err << "viandor-cli: columna desconocida en el encabezado: \"" << name
                << "\". Las columnas se nombran seccion, pavimento, calcular, R, So, PSIi, "
                   "PSIf, Mr, k, Ec, Sc, J, Cd, W18, SN y D.\n";
            return std::nullopt;
        }
        const std::string_view key = input ? *input : SectionName;
        if (std::ranges::find(seen, key) != seen.end()) {
            err << "viandor-cli: la columna \"" << key << "\" está dos veces en el encabezado.\n";
            return std::nullopt;
        }
        seen.push_back(key);
        if (input)
            columns.Inputs.emplace_back(i, *input);
        else
            columns.Section = i;
    }
    return columns;
}

} // namespace

// Reads the header with getline, then hands the same stream to a CsvReader for the rows. Each
// record is echoed to `out` as soon as it is designed, so a long file never builds up in memory.
// Rows that are refused still produce an output row.
int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, std::string_view decimalMark) {
    std::string headerLine;
    // With no first line at all there is no table; nothing is written to `out` and the status is
    // NotATable.
    if (!std::getline(in, headerLine)) {
        err << "viandor-cli: el archivo está vacío; su primera línea nombra las columnas.\n";
        return NotATable;
    }
    // Left in place, these bytes would be part of the first column's name, and ColumnsOf would
    // refuse that column as unknown.
    if (headerLine.starts_with(ByteOrderMark))
        headerLine.erase(0, ByteOrderMark.size());
    // The delimiter is chosen once, from the header, and is used both for every row read and for
    // every row written.
    const char delimiter = DelimiterOf(headerLine);
    std::istringstream headerText(headerLine);
    std::vector<std::string> fields;
    // The header line goes through its own reader so that quoted names lose their quotes. A CR
    // left by a CR LF ending ends the record there instead of sticking to the last name.
    CsvReader(headerText, delimiter).Next(fields);
    const auto columns = ColumnsOf(fields, err);
    if (!columns)
        return NotATable;

    // The output always has a section column first, even when the input has none, followed by the
    // inputs and then result, observation and refusal.
    std::vector<std::string> heading{std::string(SectionColumn)};
    for (const auto& [column, name] : columns->Inputs)
        heading.emplace_back(name);
    heading.insert(heading.end(), {std::string(ResultColumn), std::string(ObservationColumn),
                                   std::string(RefusalColumn)});
    out << CsvRecord(heading, delimiter);

    CsvReader rows(in, delimiter, 2);
    long designed = 0, refused = 0;
    std::vector<std::string> written;
    while (rows.Next(fields)) {
        ++designed;
        // A column beyond a short row reads as empty, so the row can still be echoed in full.
        const auto field = [&](std::size_t column) {
            return column < fields.size() ? fields[column] : std::string();
        };
        DesignInputs inputs;
        // Records are counted, not lines: with blank lines skipped, the third record is named "3"
        // wherever it sits.
        written.assign(1, columns->Section ? field(*columns->Section) : std::to_string(designed));
        for (const auto& [column, name] : columns->Inputs) {
            inputs.emplace(name, field(column));
            written.push_back(field(column));
        }
        DesignAnswer answer;
        // A row whose field count differs from the header's is not designed; its line number and
        // both counts become the reason.
        if (fields.size() != columns->Count)
            answer.Unusable = "La fila de la línea " + std::to_string(rows.Line()) + " tiene " +
                              std::to_string(fields.size()) + " campos y el encabezado " +
                              std::to_string(columns->Count) + ".";
        else
            answer = RunDesign(inputs, decimalMark);
        if (answer.Refused())
            ++refused;
        written.insert(written.end(), {answer.Result, answer.Observation, answer.Why()});
        out << CsvRecord(written, delimiter);
    }
    out.flush();
    // A single refusal makes the whole run SomeRefused, even though every other row was written.
    if (refused > 0) {
        err << "viandor-cli: " << refused << " de " << designed
            << (designed == 1 ? " sección" : " secciones") << " con rechazo.\n";
        return SomeRefused;
    }
    return AllDesigned;
}

} // namespace viandor::cli
