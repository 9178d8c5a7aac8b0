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

} // namespace

PrintedPage PrintedPageOf(const DesignRecord& record, std::string date) {
    PrintedPage page;
    page.Title = record.Title;
    page.Date = std::move(date);
    page.State = record.State;
    if (record.State == RecordState::Stale)
        page.Notice = DataChanged;
    page.Data = Lines(DataRows(record));
    if (record.State == RecordState::NoResult)
        page.Parts.push_back({std::string(NoResult), {}});
    else
        page.Parts.push_back({record.ResultCaption, Lines(ResultRows(record))});
    if (!record.Check.empty())
        page.Parts.push_back({std::string(CheckHeading), Lines(record.Check)});
    return page;
}

} // namespace viandor
