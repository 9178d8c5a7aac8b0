// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's module for the web page: one design session, driven as the
// window drives it, with what the controls hold handed in as an object by
// control name and the view handed back as JSON; the binding table the page
// reads its controls by; the record's page and forms. The page keeps no
// state of its own beyond what its controls show.

#include "layout/binding.h"
#include "layout/control_table.h"
#include "layout/design_session.h"
#include "layout/printed_page.h"
#include "layout/record_forms.h"
#include "web/page_record.h"
#include "web/view_json.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <string>

namespace viandor {
namespace {

using emscripten::val;

std::string Str(std::string_view text) { return std::string(text); }

// What the page reads of the layout for printing: the printed window's
// height in pixels and the scale it is printed at.
val PrintedWindow() {
    val window = val::object();
    window.set("height", static_cast<double>(PrintedFormHeight()) / TwipsPerPixel);
    window.set("scale", PrintedWindowScale);
    return window;
}

// The binding table, for the page to walk: the text boxes it hands in, the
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

// The page's controls, as it hands them in: each text by control name, each
// option's selection by its own name.
class PageControls : public ControlReader {
public:
    explicit PageControls(const val& inputs) : inputs(inputs) {}
    std::string TextOf(std::string_view control) const override {
        return inputs[Str(control)].as<std::string>();
    }
    bool Selected(std::string_view option) const override { return inputs[Str(option)].as<bool>(); }

private:
    const val& inputs;
};

class Session {
public:
    explicit Session(const std::string& decimalMark) : session(decimalMark) {}

    std::string StartUp() {
        session.StartUp();
        return View();
    }
    std::string Resume(const val& inputs) {
        session.Resume(PageControls(inputs));
        return View();
    }
    // An option of that group became selected.
    std::string Choose(const val& inputs, const std::string& group) {
        if (const OptionGroupBinding* bound = FindOptionGroup(group))
            session.Choose(PageControls(inputs), *bound);
        return View();
    }

    // "Calcular". The page cannot wait inside the command for its box to
    // close; a refusal is the command's last act, so the box is returned and
    // shown once the command has ended, as is the line to announce.
    val Calculate(const val& inputs) {
        const CalculateOutcome outcome = session.Calculate(PageControls(inputs));
        val result = val::object();
        result.set("refused", outcome.Refused);
        result.set("text", outcome.Text);
        result.set("title", outcome.Title);
        result.set("announcement", outcome.Announcement);
        result.set("view", View());
        return result;
    }

    val PrintedPage(const val& inputs) {
        return web::PrintedPageValue(session.Record(PageControls(inputs)));
    }
    val RecordForms(const val& inputs) {
        return web::RecordFormsValue(session.Record(PageControls(inputs)));
    }
    std::string RecordedView(const val& inputs) {
        return web::ViewJson(session.RecordedView(PageControls(inputs)));
    }
    std::string View() const { return web::ViewJson(session.View()); }
    // What a copy with nothing selected gives: the text (empty for none) and
    // the note that says what was copied.
    val CopyOfResult() const {
        const ResultCopy copy = viandor::CopyOfResult(session.Sheet());
        val result = val::object();
        result.set("text", copy.Text);
        result.set("note", Str(copy.Note));
        return result;
    }

private:
    DesignSession session;
};

} // namespace
} // namespace viandor

EMSCRIPTEN_BINDINGS(viandor) {
    using namespace viandor;
    emscripten::function("printedWindow", &PrintedWindow);
    emscripten::function("bindings", &Bindings);
    emscripten::function("recordTexts", &web::RecordTexts);
    emscripten::class_<Session>("Session")
        .constructor<const std::string&>()
        .function("startUp", &Session::StartUp)
        .function("resume", &Session::Resume)
        .function("choose", &Session::Choose)
        .function("calculate", &Session::Calculate)
        .function("printedPage", &Session::PrintedPage)
        .function("recordForms", &Session::RecordForms)
        .function("recordedView", &Session::RecordedView)
        .function("view", &Session::View)
        .function("copyOfResult", &Session::CopyOfResult);
}
