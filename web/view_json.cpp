// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/view_json.h"

#include "layout/escaped_text.h"

#include <string_view>

namespace viandor::web {
namespace {

std::string JsonBool(bool value) { return value ? "true" : "false"; }

// One JSON object of the entries, each value written by `write`.
template <class T, class Write>
std::string Object(const ByControl<T>& entries, Write write) {
    // The comma rule relies on the opening brace: a size above 1 means an entry is already
    // written. Two entries a and b give {"a":…,"b":…}, and no entries give {}.
    std::string json = "{";
    for (const auto& [name, value] : entries)
        json += (json.size() > 1 ? "," : "") + JsonQuoted(name) + ":" + write(value);
    return json + "}";
}

// Writes the mode's members without braces, so ModeJson can close them alone and ViewJson can
// append texts and the list.
std::string ModeMembers(const SessionView& view) {
    return "\"selections\":" +
           Object(view.Groups,
                  [](const Selection& selection) {
                      // Only the first two elements of each selection are written, as a
                      // two-boolean array.
                      return "[" + JsonBool(selection[0]) + "," + JsonBool(selection[1]) + "]";
                  }) +
           ",\"captions\":" +
           Object(view.Captions, [](const std::string& text) { return JsonQuoted(text); }) +
           ",\"fields\":" +
           Object(view.Fields,
                  [](const FieldState& state) {
                      // buttonFace is true only when the back colour is ButtonFace.
                      return "{\"enabled\":" + JsonBool(state.Enabled) +
                             ",\"tabStop\":" + JsonBool(state.TabStop) + ",\"buttonFace\":" +
                             JsonBool(state.BackColor == SystemColor::ButtonFace) + "}";
                  }) +
           ",\"spoken\":" + Object(view.Spoken, [](const SpokenTexts& spoken) {
               return "{\"name\":" + JsonQuoted(spoken.Name) +
                      ",\"description\":" + JsonQuoted(spoken.Description) + "}";
           });
}

} // namespace

std::string ModeJson(const SessionView& view) { return "{" + ModeMembers(view) + "}"; }

std::string ViewJson(const SessionView& view) {
    std::string list = "[";
    for (const std::string& entry : view.ReliabilityList)
        list += (list.size() > 1 ? "," : "") + JsonQuoted(entry);
    return "{" + ModeMembers(view) + ",\"texts\":" +
           Object(view.Texts, [](const std::string& text) { return JsonQuoted(text); }) +
           ",\"list\":" + list + "]}";
}

} // namespace viandor::web
