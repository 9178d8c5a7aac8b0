// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/window_modes.h"

#include "engine/design_sheet.h"
#include "engine/modes.h"
#include "layout/binding.h"
#include "layout/captions.h"
#include "layout/control_table.h"
#include "layout/escaped_text.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace viandor::web {
namespace {

std::string JsonBool(bool value) { return value ? "true" : "false"; }

// What a mode shows, in the shape of the engine's view of a sheet, and the
// selections of the option groups that choose it.
std::string ModeJson(const DesignSheet& sheet) {
    std::string json = "{\"selections\":{";
    for (const OptionGroupBinding& group : OptionGroups)
        json += (json.back() == '{' ? "" : ",") + JsonQuoted(group.Name) + ":[" +
                JsonBool((sheet.*group.Selection)[0]) + "," +
                JsonBool((sheet.*group.Selection)[1]) + "]";
    json += "},\"captions\":{";
    for (std::string_view name : DynamicCaptionNames())
        json += (json.back() == '{' ? "" : ",") + JsonQuoted(name) + ":" +
                JsonQuoted(CaptionOf(sheet.View, name));
    json += "},\"fields\":{";
    for (const TextBinding& text : TextBindings) {
        const FieldState* state = RigidStateOf(sheet.View, text);
        if (state == nullptr)
            continue;
        json += (json.back() == '{' ? "" : ",") + JsonQuoted(text.Name) +
                ":{\"enabled\":" + JsonBool(state->Enabled) +
                ",\"tabStop\":" + JsonBool(state->TabStop) +
                ",\"buttonFace\":" + JsonBool(state->BackColor == SystemColor::ButtonFace) + "}";
    }
    json += "},\"spoken\":{";
    for (const ControlRow& row : ControlTable) {
        if (!HasSpokenTexts(row))
            continue;
        const SpokenTexts spoken = SpokenTextsOf(sheet.View, row);
        json += (json.back() == '{' ? "" : ",") + JsonQuoted(row.Name) +
                ":{\"name\":" + JsonQuoted(spoken.Name) +
                ",\"description\":" + JsonQuoted(spoken.Description) + "}";
    }
    return json + "}}";
}

} // namespace

std::string ModesJson() {
    std::string json = "{\"form\":" + JsonQuoted(FormName) +
                       ",\"exit\":" + JsonQuoted(ExitButton.Name) + ",\"modes\":[";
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
