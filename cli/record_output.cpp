// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/record_output.h"

#include "layout/printed_page.h"
#include "layout/record_forms.h"

#include <algorithm>

namespace viandor::cli {
namespace {

// One "Name: Value" line per entry.
void AddLines(std::string& text, const std::vector<PrintedLine>& lines) {
    for (const PrintedLine& line : lines)
        text += line.Name + ": " + line.Value + "\n";
}

// A table's cells apart by tabs, a heading's broken line joined by a blank.
void AddTable(std::string& text, const PrintedTable& table) {
    // Line breaks inside a cell become spaces so that each row stays on one line; tabs in a cell
    // are left as they are.
    const auto row = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::string cell = cells[i];
            std::ranges::replace(cell, '\n', ' ');
            text += (i == 0 ? "" : "\t") + cell;
        }
        text += "\n";
    };
    // The column heads are written only above at least one row, so an empty table prints nothing.
    if (!table.Rows.empty())
        row(table.Columns);
    for (const auto& cells : table.Rows)
        row(cells);
}

// The printed page from the top, a blank line between its parts.
std::string PageText(const PrintedPage& page) {
    // The title and date come first, then the notice if there is one, then the data, then each
    // part's heading, lines and table.
    std::string text = page.Title + "\n" + page.Date + "\n";
    if (!page.Notice.empty())
        text += "\n" + page.Notice + "\n";
    text += "\n";
    AddLines(text, page.Data);
    for (const PagePart& part : page.Parts) {
        text += "\n" + part.Heading + "\n";
        AddLines(text, part.Lines);
        AddTable(text, part.Table);
    }
    return text;
}

} // namespace

// Matched exactly in lowercase, so "Texto" gives nothing.
std::optional<RecordForm> RecordFormNamed(std::string_view name) {
    if (name == "texto")
        return RecordForm::Text;
    if (name == "tsv")
        return RecordForm::Tsv;
    if (name == "html")
        return RecordForm::Html;
    return std::nullopt;
}

// HTML and TSV come straight from the record; the text form is built through the printed page, the
// same as the window's print.
std::string RecordIn(RecordForm form, const DesignRecord& record, std::string_view date) {
    switch (form) {
    case RecordForm::Html: return RecordHtml(record, date);
    case RecordForm::Tsv: return RecordTsv(record, date);
    case RecordForm::Text: break;
    }
    return PageText(PrintedPageOf(record, std::string(date)));
}

} // namespace viandor::cli
