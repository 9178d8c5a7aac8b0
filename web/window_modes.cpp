// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/window_modes.h"

#include "engine/design_sheet.h"
#include "engine/modes.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/control_table.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace viandor::web {
namespace {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonBool(bool value) { return value ? "true" : "false"; }

// What a mode shows, in the shape of the engine's view of a sheet, and the
// selections of the option groups that choose it.
std::string ModeJson(const DesignSheet& sheet) {
    std::string json = "{\"selections\":{";
    for (const OptionGroupBinding& group : OptionGroups)
        json += (json.back() == '{' ? "" : ",") + JsonString(group.Name) + ":[" +
                JsonBool((sheet.*group.Selection)[0]) + "," +
                JsonBool((sheet.*group.Selection)[1]) + "]";
    json += "},\"captions\":{";
    for (std::string_view name : DynamicCaptionNames())
        json += (json.back() == '{' ? "" : ",") + JsonString(name) + ":" +
                JsonString(CaptionOf(sheet.View, name));
    json += "},\"fields\":{";
    for (const TextBinding& text : TextBindings) {
        const FieldState* state = RigidStateOf(sheet.View, text);
        if (state == nullptr)
            continue;
        json += (json.back() == '{' ? "" : ",") + JsonString(text.Name) +
                ":{\"enabled\":" + JsonBool(state->Enabled) +
                ",\"tabStop\":" + JsonBool(state->TabStop) +
                ",\"buttonFace\":" + JsonBool(state->BackColor == SystemColor::ButtonFace) + "}";
    }
    json += "},\"spoken\":{";
    for (const ControlRow& row : ControlTable) {
        if (!HasSpokenTexts(row))
            continue;
        const SpokenTexts spoken = SpokenTextsOf(sheet.View, row);
        json += (json.back() == '{' ? "" : ",") + JsonString(row.Name) +
                ":{\"name\":" + JsonString(spoken.Name) +
                ",\"description\":" + JsonString(spoken.Description) + "}";
    }
    return json + "}}";
}

} // namespace

std::string ModesJson() {
    std::string json = "{\"form\":" + JsonString(FormName) +
                       ",\"exit\":" + JsonString(ExitButton.Name) + ",\"modes\":[";
    for (int pavement = 0; pavement < 2; ++pavement) {
        for (int analysis = 0; analysis < 2; ++analysis) {
            DesignSheet sheet;
            StartUp(sheet);
            SelectOption1(sheet, pavement);
            SelectOption2(sheet, analysis);
            json += (json.back() == '[' ? "" : ",") + ModeJson(sheet);
        }
    }
    return json + "]}";
}

} // namespace viandor::web
