// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_forms.h"

namespace viandor {
namespace {

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A cell never holds a tab or a line break: either would start another cell.
std::string Cell(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return out;
}

void HtmlRow(std::string& html, const char* tag, const std::string_view (&cells)[5]) {
    html += "<tr>";
    for (std::string_view cell : cells) {
        html += '<';
        html += tag;
        html += '>';
        html += Escaped(cell);
        html += "</";
        html += tag;
        html += '>';
    }
    html += "</tr>\n";
}

void TsvRow(std::string& tsv, const std::string_view (&cells)[5]) {
    for (std::size_t i = 0; i < 5; ++i) {
        if (i > 0)
            tsv += '\t';
        tsv += Cell(cells[i]);
    }
    tsv += "\r\n";
}

} // namespace

std::vector<RecordEntry> DataRows(const DesignRecord& record) {
    std::vector<RecordEntry> rows{record.Pavement, record.Analysis, record.Reliability};
    rows.insert(rows.end(), record.Inputs.begin(), record.Inputs.end());
    rows.insert(rows.end(), record.Derived.begin(), record.Derived.end());
    return rows;
}

std::vector<RecordEntry> ResultRows(const DesignRecord& record) {
    std::vector<RecordEntry> rows;
    for (const RecordEntry* entry : {&record.Result, &record.ResultInFull, &record.Observation})
        if (!entry->Value.empty())
            rows.push_back(*entry);
    return rows;
}

std::vector<RecordEntry> CheckRows(const DesignRecord& record) {
    const RecordCheck& check = record.Check;
    if (check.Equation.empty())
        return {};
    std::vector<RecordEntry> rows{{std::string(CheckHeading), {}, {}},
                                  {std::string(EquationName), check.Equation, {}}};
    if (!check.Ratio.empty())
        rows.push_back({std::string(RatioName), check.Ratio, {}});
    rows.push_back({std::string(TargetName), check.Target.Text, {}});
    for (const CheckPlace& place : check.Places) {
        rows.push_back({check.Symbol + (place.Role.empty() ? "" : ", " + place.Role), place.At.Text,
                        check.Unit, place.SIValue, place.SIValue.empty() ? "" : check.SIUnit});
        for (std::size_t i = 0; i < place.Terms.size(); ++i)
            rows.push_back({check.TermNames[i], place.Terms[i].Text, {}});
        rows.push_back({std::string(SumName), place.Sum.Text, {}});
    }
    return rows;
}

std::vector<RecordEntry> RecordRows(const DesignRecord& record) {
    std::vector<RecordEntry> rows = DataRows(record);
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
    if (!entry.SIValue.empty())
        text += " (" + entry.SIValue + " " + entry.SIUnit + ")";
    return text;
}

std::string LineOf(const RecordEntry& entry) { return entry.Name + ": " + ValueTextOf(entry); }

std::string_view StateLine(const DesignRecord& record) {
    switch (record.State) {
    case RecordState::NoResult: return NoResult;
    case RecordState::Stale: return DataChanged;
    case RecordState::Current: break;
    }
    return {};
}

std::string RecordHtml(const DesignRecord& record, std::string_view printed) {
    std::string html = "<meta charset=\"utf-8\">\n<h1>" + Escaped(record.Title) + "</h1>\n<p>" +
                       Escaped(printed) + "</p>\n";
    if (const std::string_view state = StateLine(record); !state.empty())
        html += "<p><strong>" + Escaped(state) + "</strong></p>\n";
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead>";
    HtmlRow(html, "th", RecordColumns);
    html += "</thead>\n<tbody>\n";
    for (const RecordEntry& e : RecordRows(record))
        HtmlRow(html, "td", {e.Name, e.Value, e.Unit, e.SIValue, e.SIUnit});
    html += "</tbody>\n</table>\n";
    return html;
}

std::string RecordTsv(const DesignRecord& record, std::string_view printed) {
    std::string tsv = Cell(record.Title) + "\r\n" + Cell(printed) + "\r\n";
    if (const std::string_view state = StateLine(record); !state.empty())
        tsv += Cell(state) + "\r\n";
    TsvRow(tsv, RecordColumns);
    for (const RecordEntry& e : RecordRows(record))
        TsvRow(tsv, {e.Name, e.Value, e.Unit, e.SIValue, e.SIUnit});
    return tsv;
}

} // namespace viandor
