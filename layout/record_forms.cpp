// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_forms.h"

#include "engine/numbers.h"
#include "layout/binding.h"
#include "layout/escaped_text.h"

#include <iterator>

namespace viandor {
namespace {

// A cell never holds a tab or a line break: either would start another cell.
std::string Cell(std::string_view text) {
    // Copies the text and blanks, in place, each tab, line feed and carriage return, since the
    // rows end in "\r\n"; "a\tb" becomes "a b", and the length never changes.
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

// The headings' row.
void HtmlHeadings(std::string& html) {
    // One th per RecordColumns entry, each escaped, so the table has seven columns and every body
    // row must give seven cells.
    html += "<tr>";
    for (std::string_view heading : RecordColumns)
        html += "<th>" + HtmlEscaped(heading) + "</th>";
    html += "</tr>\n";
}

// A cell as shown; a number also with its value and format in the forms
// spreadsheets read from HTML whatever their regional setting: LibreOffice's
// sdval read in the language sdnum names (en-US, 1033), and Excel's x:num
// with its mso-number-format.
void HtmlCell(std::string& html, std::string_view text, const std::optional<CellNumber>& number) {
    // Only a cell with a number gets the attributes: its value is written in the plain pattern
    // without the sheet's mark, and that same string goes in sdval and x:num. The escaped format
    // code sits in sdnum and, between &quot; entities, in the style.
    html += "<td";
    if (number) {
        const std::string value = FormatNumber(number->Value, NumberPattern::Plain);
        const std::string format = HtmlEscaped(number->Format);
        html += " sdval=\"" + value + "\" sdnum=\"1033;0;" + format + "\" x:num=\"" + value +
                "\" style=\"mso-number-format:&quot;" + format + "&quot;\"";
    }
    // The shown text is escaped, and an empty one still makes a td, so the columns stay aligned.
    html += ">" + HtmlEscaped(text) + "</td>";
}

// A quantity's name, with what is said of its value ("D, espesor mínimo").
std::string NameCell(const RecordEntry& entry) {
    // "D" with note "espesor mínimo" gives "D, espesor mínimo"; without a note, the name alone.
    return entry.Note.empty() ? entry.Name : entry.Name + ", " + entry.Note;
}

// The array reference fixes the cell count to RecordColumns' at compile time; cells are joined by
// tabs, each passed through Cell, and the row ends in "\r\n".
void TsvRow(std::string& tsv, const std::string_view (&cells)[std::size(RecordColumns)]) {
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        if (i > 0)
            tsv += '\t';
        tsv += Cell(cells[i]);
    }
    tsv += "\r\n";
}

} // namespace

// One row per ProjectNames entry with empty value and unit, so each form shows a blank line to
// fill in.
std::vector<RecordEntry> ProjectRows() {
    std::vector<RecordEntry> rows;
    for (std::string_view name : ProjectNames)
        rows.push_back({std::string(name), {}, {}});
    return rows;
}

// Pavement, analysis and reliability first, then every input, then every derived value, in the
// record's own order.
std::vector<RecordEntry> DataRows(const DesignRecord& record) {
    std::vector<RecordEntry> rows{record.Pavement, record.Analysis, record.Reliability};
    rows.insert(rows.end(), record.Inputs.begin(), record.Inputs.end());
    rows.insert(rows.end(), record.Derived.begin(), record.Derived.end());
    return rows;
}

// A result line with an empty value is dropped, so a record with no traffic in full gives at most
// two rows.
std::vector<RecordEntry> ResultRows(const DesignRecord& record) {
    std::vector<RecordEntry> rows;
    for (const RecordEntry* entry : {&record.Result, &record.ResultInFull, &record.Observation})
        if (!entry->Value.empty())
            rows.push_back(*entry);
    return rows;
}

std::vector<RecordEntry> CheckRows(const DesignRecord& record) {
    const RecordCheck& check = record.Check;
    // With no equation there is no check, not even its heading row.
    if (check.Equation.empty())
        return {};
    // A figure of the check, with the value its cell keeps.
    auto figure = [](std::string name, const Figure& value, std::string unit = {}) {
        RecordEntry entry{std::move(name), value.Text, std::move(unit)};
        entry.Number = value.Cell;
        return entry;
    };
    std::vector<RecordEntry> rows{{std::string(CheckHeading), {}, {}},
                                  {std::string(EquationName), check.Equation, {}}};
    if (!check.Ratio.empty())
        rows.push_back({std::string(RatioName), check.Ratio, {}});
    rows.push_back(figure(std::string(TargetName), check.Target));
    for (const CheckPlace& place : check.Places) {
        // The place's row is named by the symbol, and by its role when it has one: "D, iteración
        // final", or plain "D" for the value typed.
        RecordEntry& at = rows.emplace_back(figure(
            check.Symbol + (place.Role.empty() ? "" : ", " + place.Role), place.At, check.Unit));
        // The SI fields are set through `at` before any further push_back, which could reallocate
        // rows and leave `at` dangling.
        if (!place.SI.Unit.empty()) {
            at.SIValue = place.SI.Value.Text;
            at.SIUnit = place.SI.Unit;
            at.SINumber = place.SI.Value.Cell;
        }
        // TermNames is indexed by each term's position; a place with no terms lists only its sum.
        for (std::size_t i = 0; i < place.Terms.size(); ++i)
            rows.push_back(figure(check.TermNames[i], place.Terms[i]));
        rows.push_back(figure(std::string(SumName), place.Sum));
        // Q below the sum: the last term reads it, the sum does not add it.
        if (place.Ratio)
            rows.push_back(figure(std::string(RatioName), *place.Ratio));
        // The carried traffic always gets the unit "ESAL"; the standing row follows only where the
        // place is compared against a design's traffic.
        rows.push_back(figure(std::string(CarriedName), place.Carried, "ESAL"));
        if (!place.Standing.empty())
            rows.push_back({std::string(StandingName), place.Standing, {}});
    }
    // The verdict closes the check, after every place.
    rows.push_back({std::string(VerdictName), check.Verdict, {}});
    return rows;
}

// Each part is built separately and appended in the fixed order the header lists.
std::vector<RecordEntry> RecordRows(const DesignRecord& record) {
    std::vector<RecordEntry> rows = ProjectRows();
    const std::vector<RecordEntry> data = DataRows(record);
    rows.insert(rows.end(), data.begin(), data.end());
    const std::vector<RecordEntry> result = ResultRows(record);
    rows.insert(rows.end(), result.begin(), result.end());
    const std::vector<RecordEntry> check = CheckRows(record);
    rows.insert(rows.end(), check.begin(), check.end());
    return rows;
}

std::string ValueTextOf(const RecordEntry& entry) {
    std::string text = entry.Value;
    if (!entry.Unit.empty())
        text += " " + entry.Unit;
    // The SI part, and the technical value inside its parentheses, appear only when an SI value
    // exists, giving "650 psi (4,48 MPa; 45,7 kg/cm²)"; the note comes last, after a comma.
    if (!entry.SIValue.empty())
        text += " (" + entry.SIValue + " " + entry.SIUnit +
                (entry.TechnicalValue.empty()
                     ? std::string()
                     : "; " + entry.TechnicalValue + " " + entry.TechnicalUnit) +
                ")";
    if (!entry.Note.empty())
        text += ", " + entry.Note;
    return text;
}

std::string LineOf(const RecordEntry& entry) { return entry.Name + ": " + ValueTextOf(entry); }

// Current yields an empty view, and the forms skip the state line when it is empty.
std::string_view StateLine(const DesignRecord& record) {
    switch (record.State) {
    case RecordState::NoResult: return NoResult;
    case RecordState::Stale: return DataChanged;
    case RecordState::Current: break;
    }
    return {};
}

std::string RecordHtml(const DesignRecord& record, std::string_view printed) {
    // Spanish said again inside the body, which a browser's clipboard keeps
    // alone. The heading a plain bold line: a heading's large type would make
    // the spreadsheet's first row tall and wrap it in a narrow column.
    std::string html = "<html lang=\"es\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n"
                       "<head><meta charset=\"utf-8\"></head>\n<body>\n<div lang=\"es\">\n<p><b>" +
                       HtmlEscaped(record.Title) + "</b></p>\n<p>" + HtmlEscaped(printed) +
                       "</p>\n";
    if (const std::string_view state = StateLine(record); !state.empty())
        html += "<p><strong>" + HtmlEscaped(state) + "</strong></p>\n";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead>";
    HtmlHeadings(html);
    html += "</thead>\n<tbody>\n";
    // Each row gives the name cell and then six cells in RecordColumns' order; the unit cells
    // never carry a number.
    for (const RecordEntry& e : RecordRows(record)) {
        html += "<tr><td>" + HtmlEscaped(NameCell(e)) + "</td>";
        HtmlCell(html, e.Value, e.Number);
        HtmlCell(html, e.Unit, {});
        HtmlCell(html, e.SIValue, e.SINumber);
        HtmlCell(html, e.SIUnit, {});
        HtmlCell(html, e.TechnicalValue, e.TechnicalNumber);
        HtmlCell(html, e.TechnicalUnit, {});
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n</div>\n</body>\n</html>\n";
    return html;
}

std::string RecordTsv(const DesignRecord& record, std::string_view printed) {
    // Title, print date, the optional state line and then the headings each take their own line
    // ahead of the rows, every cell passed through Cell.
    std::string tsv = Cell(record.Title) + "\r\n" + Cell(printed) + "\r\n";
    if (const std::string_view state = StateLine(record); !state.empty())
        tsv += Cell(state) + "\r\n";
    TsvRow(tsv, RecordColumns);
    for (const RecordEntry& e : RecordRows(record))
        TsvRow(tsv, {NameCell(e), e.Value, e.Unit, e.SIValue, e.SIUnit, e.TechnicalValue,
                     e.TechnicalUnit});
    return tsv;
}

ResultCopy CopyOfResult(const DesignSheet& sheet) {
    // The result text is read through ResultText's member pointer; an empty result gives empty
    // text and the NoResult note.
    const std::string& result = sheet.Texts.*ResultText.Member;
    return {result, result.empty() ? NoResult : ResultCopied};
}

} // namespace viandor
