// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/printed_page.h"

#include "layout/record_forms.h"

namespace viandor {
namespace {

std::vector<PrintedLine> Lines(const std::vector<RecordEntry>& entries) {
    std::vector<PrintedLine> lines;
    for (const RecordEntry& entry : entries)
        lines.push_back({entry.Name, ValueTextOf(entry)});
    return lines;
}

// The check: the equation and what the terms are to reach as lines, the
// terms at each value in a column of their own, as a memo lays them out.
PagePart CheckPart(const RecordCheck& check) {
    PagePart part{std::string(CheckHeading),
                  {{std::string(EquationName), check.Equation, check.EquationTerms}}};
    if (!check.Ratio.empty())
        part.Lines.push_back({std::string(RatioName), check.Ratio, {check.Ratio}});
    part.Lines.push_back({std::string(TargetName), check.Target.Text});
    PrintedTable& table = part.Table;
    table.Columns.emplace_back();
    for (const CheckPlace& place : check.Places)
        table.Columns.push_back(check.Symbol + " = " + place.At.Text +
                                (check.Unit.empty() ? "" : " " + check.Unit) +
                                (place.Role.empty() ? "" : "\n" + place.Role));
    // The terms and their sum, then what the sum carries and, apart from
    // the summed rows, the ratio the last term reads.
    auto row = [&](std::string name, auto cell) {
        std::vector<std::string>& cells = table.Rows.emplace_back(1, std::move(name));
        for (const CheckPlace& place : check.Places)
            cells.push_back(cell(place));
    };
    for (std::size_t i = 0; i < check.TermNames.size(); ++i)
        row(check.TermNames[i], [i](const CheckPlace& place) {
            return i < place.Terms.size() ? place.Terms[i].Text : std::string();
        });
    row(std::string(SumName), [](const CheckPlace& place) { return place.Sum.Text; });
    row(std::string(CarriedName) + " (ESAL)",
        [](const CheckPlace& place) { return place.Carried.Text; });
    if (!check.Places.empty() && !check.Places.front().Standing.empty())
        row(std::string(StandingName), [](const CheckPlace& place) { return place.Standing; });
    if (!check.Ratio.empty())
        row(std::string(RatioName), [](const CheckPlace& place) {
            return place.Ratio ? place.Ratio->Text : std::string();
        });
    part.Closing.push_back({std::string(VerdictName), check.Verdict});
    return part;
}

} // namespace

PrintedPage PrintedPageOf(const DesignRecord& record, std::string date) {
    PrintedPage page;
    page.Title = record.Title;
    page.Date = std::move(date);
    page.State = record.State;
    for (std::string_view name : ProjectNames)
        page.HandFilled.emplace_back(name);
    if (record.State == RecordState::Stale)
        page.Notice = DataChanged;
    page.Data = Lines(DataRows(record));
    if (record.State == RecordState::NoResult)
        page.Parts.push_back({std::string(NoResult), {}});
    else
        page.Parts.push_back({record.ResultCaption, Lines(ResultRows(record))});
    if (!record.Check.Equation.empty())
        page.Parts.push_back(CheckPart(record.Check));
    return page;
}

} // namespace viandor
