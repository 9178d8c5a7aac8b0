// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/captions.h"

#include <array>

namespace viandor {
namespace {

// Read returns a reference into the ViewState, so the string_view CaptionOf returns lives only as
// long as that field is unchanged.
struct DynamicCaption {
    std::string_view Name;
    const std::string& (*Read)(const ViewState&);
};

constexpr DynamicCaption DynamicCaptions[]{
    {"Frame4", [](const ViewState& v) -> const std::string& { return v.Frame4; }},
    {"Label4", [](const ViewState& v) -> const std::string& { return v.Label4; }},
    {"Label5", [](const ViewState& v) -> const std::string& { return v.Label5; }},
    {"Option2_0", [](const ViewState& v) -> const std::string& { return v.Option2[0]; }},
    {"Option2_1", [](const ViewState& v) -> const std::string& { return v.Option2[1]; }},
    {"Label7", [](const ViewState& v) -> const std::string& { return v.Label7; }},
    {"Frame6", [](const ViewState& v) -> const std::string& { return v.Frame6; }},
    {"Label6", [](const ViewState& v) -> const std::string& { return v.Label6; }},
};

// Built from DynamicCaptions at compile time, so the names keep the table's order and size.
constexpr auto DynamicNames = [] {
    std::array<std::string_view, std::size(DynamicCaptions)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = DynamicCaptions[i].Name;
    return names;
}();

} // namespace

std::span<const std::string_view> DynamicCaptionNames() { return DynamicNames; }

// Mode-set captions are searched first and override the layout table's text; a name found in
// neither gives an empty view.
std::string_view CaptionOf(const ViewState& view, std::string_view name) {
    for (const DynamicCaption& caption : DynamicCaptions)
        if (caption.Name == name)
            return caption.Read(view);
    const ControlRow* row = FindControl(name);
    return row ? row->Text : std::string_view{};
}

bool HasSpokenTexts(const ControlRow& row) { return !row.Buddy.empty() || !row.SpokenName.empty(); }

// Unit holds a control name or the unit itself: Text5's "Label5" reads that label's current
// caption, while Text1's "psi" names no control and is returned as it stands.
std::string_view UnitOf(const ViewState& view, const ControlRow& row) {
    return FindControl(row.Unit) ? CaptionOf(view, row.Unit) : row.Unit;
}

// For Text1 the name is "Módulo de elasticidad del concreto - Ec (psi)" and the description
// "Información adicional para pavimentos rígidos. Unidad: psi"; a control on Form1 itself gets no
// frame caption.
SpokenTexts SpokenTextsOf(const ViewState& view, const ControlRow& row) {
    SpokenTexts spoken;
    spoken.Name = row.SpokenName.empty() ? CaptionOf(view, row.Buddy) : row.SpokenName;
    if (row.Container != FormName && row.Container != row.Buddy)
        spoken.Description = CaptionOf(view, row.Container);
    if (const std::string_view unit = UnitOf(view, row); !unit.empty()) {
        if (!spoken.Description.empty())
            spoken.Description += ". ";
        spoken.Description += UnitIntroduction;
        spoken.Description += unit;
    }
    return spoken;
}

} // namespace viandor
