// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/page_record.h"

#include "layout/printed_page.h"
#include "layout/record_commands.h"
#include "layout/record_date.h"
#include "layout/record_forms.h"

#include <string>
#include <vector>

namespace viandor::web {
namespace {

using emscripten::val;

// Gives the page each record state's own name as a string; a value outside the three cases yields
// an empty string.
const char* StateName(RecordState state) {
    switch (state) {
    case RecordState::NoResult: return "NoResult";
    case RecordState::Current: return "Current";
    case RecordState::Stale: return "Stale";
    }
    return "";
}

// Copies the texts, in order, into a new JavaScript array; an empty vector gives an empty array.
val Strings(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

// Each printed line becomes an object with its name, its value and its pieces as an array of
// strings, kept in the printed order.
val Lines(const std::vector<PrintedLine>& printed) {
    val array = val::array();
    for (const PrintedLine& line : printed) {
        val l = val::object();
        l.set("name", line.Name);
        l.set("value", line.Value);
        l.set("pieces", Strings(line.Pieces));
        array.call<void>("push", l);
    }
    return array;
}

} // namespace

// The page is built with RecordDateNow, so two calls can show different dates. Each part carries
// its heading, lines, table and closing lines, in the page's order.
val PrintedPageValue(const DesignRecord& record) {
    const PrintedPage page = PrintedPageOf(record, RecordDateNow());
    val parts = val::array();
    for (const PagePart& part : page.Parts) {
        val p = val::object();
        p.set("heading", part.Heading);
        p.set("lines", Lines(part.Lines));
        val rows = val::array();
        // Each row becomes its own array of cell strings, so the table reaches the page as an
        // array of arrays beside its column names.
        for (const std::vector<std::string>& row : part.Table.Rows)
            rows.call<void>("push", Strings(row));
        val table = val::object();
        table.set("columns", Strings(part.Table.Columns));
        table.set("rows", rows);
        p.set("table", table);
        p.set("closing", Lines(part.Closing));
        parts.call<void>("push", p);
    }
    val p = val::object();
    p.set("title", page.Title);
    p.set("date", page.Date);
    // The state goes as its name from StateName, not as a number.
    p.set("state", StateName(page.State));
    p.set("notice", page.Notice);
    p.set("handFilled", Strings(page.HandFilled));
    p.set("data", Lines(page.Data));
    p.set("parts", parts);
    return p;
}

val RecordFormsValue(const DesignRecord& record) {
    // The date is read once so the HTML and tab-separated forms carry the same date.
    const std::string date = RecordDateNow();
    val forms = val::object();
    forms.set("html", RecordHtml(record, date));
    forms.set("text", RecordTsv(record, date));
    return forms;
}

val RecordTexts() {
    val texts = val::object();
    texts.set("noResult", std::string(NoResult));
    texts.set("copied", std::string(RecordCopied));
    texts.set("resultCopied", std::string(ResultCopied));
    texts.set("refused", std::string(ClipboardRefused));
    texts.set("noteMilliseconds", CopyNoteMilliseconds);
    return texts;
}

} // namespace viandor::web
