// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's module for the web page: one design sheet with the
// operations the window's events run, what the sheet shows in every control,
// the design record's page and forms, and the layout and binding tables the
// page builds its controls from. The page keeps no state of its own beyond
// what its controls show.

#include "engine/design_sheet.h"
#include "engine/modes.h"
#include "layout/binding.h"
#include "layout/calculate_command.h"
#include "layout/captions.h"
#include "layout/column.h"
#include "layout/control_table.h"
#include "layout/design_record.h"
#include "layout/printed_page.h"
#include "layout/record_date.h"
#include "layout/record_forms.h"
#include "layout/record_keeper.h"
#include "web/control_names.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>
#include <vector>

namespace viandor {
namespace {

using emscripten::val;
using web::AlignName;
using web::KindName;
using web::LookName;

val Strings(const std::vector<std::string>& items) {
    val list = val::array();
    for (const std::string& item : items)
        list.call<void>("push", item);
    return list;
}

val Pair(const std::array<bool, 2>& group) {
    val pair = val::array();
    pair.call<void>("push", group[0]);
    pair.call<void>("push", group[1]);
    return pair;
}

const char* StateName(RecordState state) {
    switch (state) {
    case RecordState::NoResult: return "NoResult";
    case RecordState::Current: return "Current";
    case RecordState::Stale: return "Stale";
    }
    return "";
}

std::string Str(std::string_view text) { return std::string(text); }

// The fixed layout, in twips as the table has it, the form around it, and
// the order of the column arrangement.
val Layout() {
    val controls = val::array();
    for (const ControlRow& row : ControlTable) {
        val c = val::object();
        c.set("name", Str(row.Name));
        c.set("kind", KindName(row.Kind));
        c.set("container", Str(row.Container));
        c.set("left", row.Left);
        c.set("top", row.Top);
        c.set("width", row.Width);
        c.set("height", row.Height);
        c.set("tabIndex", row.TabIndex);
        c.set("text", Str(row.Text));
        c.set("align", AlignName(row.Align));
        c.set("pointSize", row.PointSize);
        c.set("bold", row.Bold);
        c.set("look", LookName(row.Look));
        c.set("buddy", Str(row.Buddy));
        controls.call<void>("push", c);
    }
    // The column arrangement: the controls in the order they follow one
    // another, each either starting a line or beside the one before.
    val column = val::array();
    for (const ColumnCell& cell : ColumnOrder) {
        val c = val::object();
        c.set("name", Str(cell.Name));
        c.set("beside", cell.Place == ColumnPlace::Beside);
        column.call<void>("push", c);
    }
    val form = val::object();
    form.set("name", Str(FormName));
    form.set("caption", Str(FormCaption));
    form.set("width", FormWidth);
    form.set("height", FormHeight);
    form.set("twipsPerPixel", TwipsPerPixel);
    form.set("printedHeight", PrintedFormHeight());
    form.set("pointSize", DefaultPointSize);
    form.set("controls", controls);
    form.set("column", column);
    return form;
}

// What the page says of the record in its own words: after a copy, or where
// there was nothing to copy.
val RecordTexts() {
    val texts = val::object();
    texts.set("noResult", Str(NoResult));
    texts.set("copied", Str(RecordCopied));
    texts.set("resultCopied", Str(ResultCopied));
    texts.set("refused", Str(ClipboardRefused));
    return texts;
}

// The binding table, for the page to walk: the text boxes it copies in, the
// combo, the option groups, the result, the two buttons and where the focus
// starts.
val Bindings() {
    val inputs = val::array();
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input)
            inputs.call<void>("push", Str(text.Name));
    val groups = val::array();
    for (const OptionGroupBinding& group : OptionGroups) {
        val g = val::object();
        g.set("name", Str(group.Name));
        val members = val::array();
        for (std::string_view member : group.Members)
            members.call<void>("push", Str(member));
        g.set("members", members);
        groups.call<void>("push", g);
    }
    val b = val::object();
    b.set("inputs", inputs);
    b.set("combo", Str(ReliabilityCombo.Name));
    b.set("groups", groups);
    b.set("result", Str(ResultText.Name));
    b.set("calculate", Str(CalculateButton.Name));
    b.set("exit", Str(ExitButton.Name));
    b.set("firstFocus", Str(FirstFocus));
    return b;
}

class Sheet {
public:
    void SetDecimalMark(const std::string& mark) { sheet.DecimalMark = mark; }

    // The controls' texts and selections, as the window copies them in
    // before every operation.
    void Collect(const val& inputs) {
        for (const TextBinding& text : TextBindings)
            if (text.Way == Direction::Input)
                sheet.*text.Member = inputs[Str(text.Name)].as<std::string>();
        sheet.*ReliabilityCombo.Text = inputs[Str(ReliabilityCombo.Name)].as<std::string>();
        for (const OptionGroupBinding& group : OptionGroups)
            for (int i = 0; i < 2; ++i)
                (sheet.*group.Selection)[i] = inputs[Str(group.Name)][i].as<bool>();
    }

    void StartUp() {
        viandor::StartUp(sheet);
        keeper.Forget();
    }
    // The operation a member of that option group runs when it becomes selected.
    void Click(const std::string& group) {
        if (const OptionGroupBinding* bound = FindOptionGroup(group))
            bound->Click(sheet);
    }

    // Runs "Calcular". The page cannot wait inside the command for its box
    // to close; a refusal is the command's last act, so the box is returned
    // and shown once the command has ended, as is the line to announce.
    val Calculate() {
        const CalculateOutcome outcome = CalculateCommand(sheet, keeper);
        val result = val::object();
        result.set("refused", outcome.Refused);
        result.set("text", outcome.Text);
        result.set("title", outcome.Title);
        result.set("announcement", outcome.Announcement);
        return result;
    }

    // The record's printed page, printed now, against the controls as last
    // collected.
    val PrintedPage() const {
        const viandor::PrintedPage page = PrintedPageOf(keeper.Record(sheet), RecordDateNow());
        auto lines = [](const std::vector<PrintedLine>& printed) {
            val array = val::array();
            for (const PrintedLine& line : printed) {
                val l = val::object();
                l.set("name", line.Name);
                l.set("value", line.Value);
                array.call<void>("push", l);
            }
            return array;
        };
        auto strings = [](const std::vector<std::string>& texts) {
            val array = val::array();
            for (const std::string& text : texts)
                array.call<void>("push", text);
            return array;
        };
        val parts = val::array();
        for (const PagePart& part : page.Parts) {
            val p = val::object();
            p.set("heading", part.Heading);
            p.set("lines", lines(part.Lines));
            val rows = val::array();
            for (const std::vector<std::string>& row : part.Table.Rows)
                rows.call<void>("push", strings(row));
            val table = val::object();
            table.set("columns", strings(part.Table.Columns));
            table.set("rows", rows);
            p.set("table", table);
            parts.call<void>("push", p);
        }
        val p = val::object();
        p.set("title", page.Title);
        p.set("date", page.Date);
        p.set("state", StateName(page.State));
        p.set("notice", page.Notice);
        p.set("data", lines(page.Data));
        p.set("parts", parts);
        return p;
    }

    // The record as the clipboard takes it, made now: one HTML table and
    // tab-separated rows.
    val RecordForms() const {
        const DesignRecord record = keeper.Record(sheet);
        const std::string date = RecordDateNow();
        val forms = val::object();
        forms.set("html", RecordHtml(record, date));
        forms.set("text", RecordTsv(record, date));
        return forms;
    }

    // The shown result, as a copy with nothing selected gives it.
    std::string Result() const { return sheet.*ResultText.Member; }

    // What the controls showed at the calculation the record holds: the
    // printed page's window is drawn from it.
    val RecordedView() const { return ViewOf(keeper.Recorded(sheet)); }

    // Everything the controls show, by control name.
    val View() const { return ViewOf(sheet); }

private:
    static val ViewOf(const DesignSheet& sheet) {
        val texts = val::object();
        for (const TextBinding& text : TextBindings)
            texts.set(Str(text.Name), sheet.*text.Member);
        texts.set(Str(ReliabilityCombo.Name), sheet.*ReliabilityCombo.Text);

        val captions = val::object();
        for (std::string_view name : DynamicCaptionNames())
            captions.set(Str(name), Str(CaptionOf(sheet.View, name)));

        val fields = val::object();
        for (const TextBinding& text : TextBindings) {
            const FieldState* state = RigidStateOf(sheet.View, text);
            if (state == nullptr)
                continue;
            val field = val::object();
            field.set("enabled", state->Enabled);
            field.set("tabStop", state->TabStop);
            field.set("buttonFace", state->BackColor == SystemColor::ButtonFace);
            fields.set(Str(text.Name), field);
        }

        val spoken = val::object();
        for (const ControlRow& row : ControlTable) {
            if (!HasSpokenTexts(row))
                continue;
            const SpokenTexts texts = SpokenTextsOf(sheet.View, row);
            val entry = val::object();
            entry.set("name", texts.Name);
            entry.set("description", texts.Description);
            spoken.set(Str(row.Name), entry);
        }

        val view = val::object();
        view.set("texts", texts);
        view.set("captions", captions);
        view.set("fields", fields);
        view.set("spoken", spoken);
        view.set("list", Strings(sheet.View.*ReliabilityCombo.List));
        for (const OptionGroupBinding& group : OptionGroups)
            view.set(Str(group.Name), Pair(sheet.*group.Selection));
        return view;
    }

    DesignSheet sheet;
    RecordKeeper keeper;
};

} // namespace
} // namespace viandor

EMSCRIPTEN_BINDINGS(viandor) {
    using namespace viandor;
    emscripten::function("layout", &Layout);
    emscripten::function("bindings", &Bindings);
    emscripten::function("recordTexts", &RecordTexts);
    emscripten::class_<Sheet>("Sheet")
        .constructor<>()
        .function("setDecimalMark", &Sheet::SetDecimalMark)
        .function("collect", &Sheet::Collect)
        .function("startUp", &Sheet::StartUp)
        .function("click", &Sheet::Click)
        .function("calculate", &Sheet::Calculate)
        .function("view", &Sheet::View)
        .function("printedPage", &Sheet::PrintedPage)
        .function("recordForms", &Sheet::RecordForms)
        .function("result", &Sheet::Result)
        .function("recordedView", &Sheet::RecordedView);
}
