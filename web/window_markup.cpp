// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/window_markup.h"

#include "engine/design_sheet.h"
#include "engine/modes.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/column.h"
#include "layout/control_table.h"
#include "layout/escaped_text.h"
#include "web/control_names.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::web {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string Px(int twips) { return Number(static_cast<double>(twips) / TwipsPerPixel) + "px"; }

std::string Attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + HtmlEscaped(value) + "\"";
}

DesignSheet StartedSheet() {
    DesignSheet sheet;
    StartUp(sheet);
    return sheet;
}

// The text box or label a text binding shows, or nullptr.
const TextBinding* TextBindingOf(std::string_view name) {
    for (const TextBinding& text : TextBindings)
        if (text.Name == name)
            return &text;
    return nullptr;
}

bool IsDynamicCaption(std::string_view name) {
    const auto names = DynamicCaptionNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A control's caption as the page shows it after start-up: the text it is
// bound to, or its caption.
std::string CaptionShown(const DesignSheet& sheet, const ControlRow& row) {
    if (const TextBinding* text = TextBindingOf(row.Name))
        return sheet.Texts.*text->Member;
    return std::string(CaptionOf(ViewOf(sheet), row.Name));
}

// An input's spoken name and description, where the program gives it one.
std::string Spoken(const DesignSheet& sheet, const ControlRow& row) {
    if (!HasSpokenTexts(row))
        return {};
    const SpokenTexts spoken = SpokenTextsOf(ViewOf(sheet), row);
    std::string attributes = Attribute("aria-label", spoken.Name);
    if (!spoken.Description.empty())
        attributes += Attribute("aria-description", spoken.Description);
    return attributes;
}

// The element's id and classes: its kind, place and look.
std::string Identity(const ControlRow& row, std::string_view more = {}) {
    std::string classes = std::string(KindName(row.Kind)) + " control align-" +
                          AlignName(row.Align) + " look-" + LookName(row.Look);
    if (row.Bold)
        classes += " bold";
    if (!more.empty())
        classes += " " + std::string(more);
    return Attribute("id", row.Name) + Attribute("class", classes);
}

// The controls go into the page in the column's order, a line of the
// column a box (which the desktop arrangement does not draw): so the order
// of the page is the order the eye and the Tab key follow in either
// arrangement, and no control needs a tabindex of its own beyond 0 or -1.
// The column's order keeps every later overlapping sibling of the table
// after the one it covers.
class FormWriter {
public:
    FormWriter() : sheet(StartedSheet()) {
        // A cell of the column starts a line of its container, or joins the
        // line before it.
        for (const ColumnCell& cell : ColumnOrder) {
            if (cell.Place == ColumnPlace::Below || lines.empty())
                lines.push_back({FindControl(cell.Name)->Container, {}});
            lines.back().Names.push_back(cell.Name);
        }
    }

    std::string Form() const {
        return "<div" + Attribute("id", FormName) + " role=\"main\"" +
               Attribute("aria-label", FormCaption) + ">" + Lines(FormName) + "</div>";
    }

private:
    struct Line {
        std::string_view Container;
        std::vector<std::string_view> Names;
    };

    std::string Lines(std::string_view container) const {
        std::string markup;
        for (const Line& line : lines) {
            if (line.Container != container)
                continue;
            markup += "<div class=\"line\">";
            for (std::string_view name : line.Names)
                markup += Control(*FindControl(name));
            markup += "</div>";
        }
        return markup;
    }

    std::string Control(const ControlRow& row) const {
        switch (row.Kind) {
        case ControlKind::Frame: return Frame(row);
        case ControlKind::Label:
            return "<div" + Identity(row) + ">" + HtmlEscaped(CaptionShown(sheet, row)) + "</div>";
        case ControlKind::Option: return Option(row);
        case ControlKind::TextBox: return TextBox(row);
        case ControlKind::Combo: return Combo(row);
        case ControlKind::Button: return Button(row);
        }
        return {};
    }

    // A group named by its caption where the mode changes it; the caption
    // itself is hidden from a screen reader (controls.js says why).
    std::string Frame(const ControlRow& row) const {
        const std::string caption = CaptionShown(sheet, row);
        return "<div" + Identity(row) + " role=\"group\"" +
               (IsDynamicCaption(row.Name) ? Attribute("aria-label", caption) : "") +
               "><span class=\"legend\" aria-hidden=\"true\">" + HtmlEscaped(caption) + "</span>" +
               Lines(row.Name) + "</div>";
    }

    std::string Option(const ControlRow& row) const {
        std::string input = "<input type=\"radio\"";
        for (const OptionGroupBinding& group : OptionGroups)
            for (std::size_t i = 0; i < group.Members.size(); ++i)
                if (group.Members[i] == row.Name)
                    input += Attribute("name", group.Name) + Attribute("value", std::to_string(i)) +
                             " tabindex=\"0\"" + (group.Selected(sheet)[i] ? " checked" : "");
        return "<label" + Identity(row) + ">" + input + "><span>" +
               HtmlEscaped(CaptionShown(sheet, row)) + "</span></label>";
    }

    std::string TextBox(const ControlRow& row) const {
        const TextBinding* text = TextBindingOf(row.Name);
        const ViewState view = ViewOf(sheet);
        const FieldState* state = text ? RigidStateOf(view, *text) : nullptr;
        // A box the calculation writes (the result) is only shown.
        const bool result = text && text->Way == Direction::Output;
        const bool buttonFace = state && state->BackColor == SystemColor::ButtonFace;
        // Phones offer a keypad with their language's decimal mark; both marks read.
        std::string markup = "<input type=\"text\"" +
                             Identity(row, buttonFace ? "button-face" : "") +
                             " autocomplete=\"off\" spellcheck=\"false\" inputmode=\"decimal\"";
        // The result box can be neither edited nor focused.
        const bool tabStop = result ? false : !state || state->TabStop;
        markup += tabStop ? " tabindex=\"0\"" : " tabindex=\"-1\"";
        if (result)
            markup += " readonly";
        if (state && !state->Enabled)
            markup += " disabled";
        if (text && !(sheet.Texts.*text->Member).empty())
            markup += Attribute("value", sheet.Texts.*text->Member);
        return markup + Spoken(sheet, row) + ">";
    }

    // The editable list (combo.js): its field, its arrow, and its entries.
    // They are reached from the field; a list that scrolls must not become
    // a Tab stop of its own (as Chromium makes a scrolling box).
    std::string Combo(const ControlRow& row) const {
        const std::string list = std::string(row.Name) + "-list";
        std::string markup =
            "<div" + Identity(row) +
            "><input type=\"text\" autocomplete=\"off\" spellcheck=\"false\"" +
            " role=\"combobox\" aria-autocomplete=\"none\" aria-expanded=\"false\"" +
            Attribute("aria-controls", list) + " tabindex=\"0\"" +
            Attribute("value", sheet.Texts.*ReliabilityCombo.Text) + Spoken(sheet, row) + ">" +
            "<span class=\"arrow\" aria-hidden=\"true\"></span><ul" + Attribute("id", list) +
            " role=\"listbox\" tabindex=\"-1\" hidden>";
        const std::vector<std::string> entries = ViewOf(sheet).*ReliabilityCombo.List;
        for (std::size_t i = 0; i < entries.size(); ++i)
            markup += "<li" + Attribute("id", list + "-" + std::to_string(i)) +
                      " role=\"option\" aria-selected=\"false\">" + HtmlEscaped(entries[i]) +
                      "</li>";
        return markup + "</ul></div>";
    }

    // "Calcular" is marked as needing the engine: pressed before it has
    // started, it says so (start-failure.js).
    std::string Button(const ControlRow& row) const {
        return "<button type=\"button\"" + Identity(row) + " tabindex=\"0\"" +
               (row.Name == CalculateButton.Name ? " data-needs-engine" : "") + ">" +
               HtmlEscaped(CaptionShown(sheet, row)) + "</button>";
    }

    DesignSheet sheet;
    std::vector<Line> lines;
};

} // namespace

std::string FormMarkup() { return FormWriter().Form(); }

std::string PlacesStylesheet() {
    std::string css = "/* The window's places, from the layout table (written by the build). */\n";
    css += ":root { --form-point-size: " + Number(DefaultPointSize) + "pt; }\n";
    css += "#" + std::string(FormName) + " { --width: " + Px(FormWidth) +
           "; --height: " + Px(FormHeight) + "; }\n";
    for (const ControlRow& row : ControlTable)
        css += "#" + std::string(row.Name) + " { --left: " + Px(row.Left) +
               "; --top: " + Px(row.Top) + "; --width: " + Px(row.Width) +
               "; --height: " + Px(row.Height) + "; --font-size: " + Number(row.PointSize) +
               "pt; }\n";
    return css;
}

} // namespace viandor::web
