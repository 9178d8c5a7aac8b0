// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fixed layout of Form1 as data: one row per control, in creation order
// (a later sibling is drawn over an earlier one, so Text5 covers the edge of
// Label4 it overlaps).

#include "layout/release.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace viandor {

enum class ControlKind { Label, Frame, Option, Combo, TextBox, Button };

enum class TextAlign { Left, Center, Right };

// Colour schemes beyond the desktop's own button-face/window colours.
enum class ControlLook {
    System,
    Banner,      // black on silver, single-line border
    Credit,      // white on black
    Result,      // red text
    Observation, // black text
};

inline constexpr double DefaultPointSize = 8.25; // "MS Sans Serif" 8.25 pt

struct ControlRow {
    std::string_view Name; // the control name, also the widget's objectName
    ControlKind Kind;
    std::string_view Container;   // "Form1" or the frame it sits in
    int Left, Top, Width, Height; // twips, inside the container
    int TabIndex;
    std::string_view Text; // design-time text
    TextAlign Align = TextAlign::Left;
    double PointSize = DefaultPointSize;
    bool Bold = false;
    ControlLook Look = ControlLook::System;
    std::string_view Buddy = {}; // the control whose caption names this input
    // For a screen reader: the input's name where no caption beside it is
    // its name, and the unit of the number typed into it (or the control
    // whose caption shows that unit).
    std::string_view SpokenName = {};
    std::string_view Unit = {};
    // The quantity's name in the design record, where the caption that names
    // the input adds its unit: "Módulo de rotura del concreto - Sc".
    std::string_view RecordName = {};
};

inline constexpr std::string_view FormName = "Form1";
inline constexpr std::string_view FormCaption = "Viandor";
inline constexpr int FormWidth = 7725; // client area, twips
inline constexpr int FormHeight = 7365;
inline constexpr int TwipsPerPixel = 15; // at 96 dots per inch

inline constexpr std::string_view CreditLine =
    "Diseño de pavimentos AASHTO 1993 - por el equipo de desarrollo de Viandor";

// Frame2 holds the reliability combo and So: the reliability's name is the
// first part of the frame's caption.
inline constexpr std::string_view Frame2Caption = "Confiabilidad (R) y Desviación estándar (So)";
inline constexpr std::string_view ReliabilityCaption =
    Frame2Caption.substr(0, Frame2Caption.find(" y "));

// Said after an input's description when it has a unit: "Unidad: psi".
inline constexpr std::string_view UnitIntroduction = "Unidad: ";

namespace layout {
using K = ControlKind;
using A = TextAlign;
using L = ControlLook;

// One row a control, as a table is read: kept out of the formatter, which
// would spread the longer rows over a line a field.
// clang-format off
inline constexpr std::array<ControlRow, 39> ControlTable{{
    {"Label13", K::Label, "Form1", 120, 120, 7455, 375, 37, Banner, A::Center, 12, true, L::Banner},
    {"Label14", K::Label, "Form1", 120, 600, 7455, 255, 38, CreditLine, A::Center, DefaultPointSize, true, L::Credit},
    {"Frame1", K::Frame, "Form1", 120, 960, 3735, 855, 17, "Tipo de Pavimento"},
    {"Option1_0", K::Option, "Frame1", 240, 360, 1575, 195, 1, "Pavimento flexible"},
    {"Option1_1", K::Option, "Frame1", 1920, 360, 1575, 195, 2, "Pavimento rígido"},
    {"Frame2", K::Frame, "Form1", 3960, 960, 3615, 855, 18, Frame2Caption},
    {"Combo1", K::Combo, "Frame2", 240, 360, 1935, 315, 3, "Reliability (R)", A::Left, DefaultPointSize, false, L::System, {}, ReliabilityCaption},
    {"Label2", K::Label, "Frame2", 2400, 360, 255, 255, 19, "So", A::Center},
    {"Text2", K::TextBox, "Frame2", 2760, 360, 735, 285, 4, "", A::Right, DefaultPointSize, false, L::System, "Label2"},
    {"Frame3", K::Frame, "Form1", 120, 1920, 3735, 855, 20, "Serviciabilidad inicial y final"},
    {"Label1", K::Label, "Frame3", 120, 360, 735, 255, 21, "PSI inicial"},
    {"Text3", K::TextBox, "Frame3", 960, 360, 615, 285, 5, "", A::Right, DefaultPointSize, false, L::System, "Label1"},
    {"Label3", K::Label, "Frame3", 2160, 360, 615, 255, 22, "PSI final"},
    {"Text4", K::TextBox, "Frame3", 2880, 360, 615, 285, 6, "", A::Right, DefaultPointSize, false, L::System, "Label3"},
    {"Frame4", K::Frame, "Form1", 3960, 1920, 3615, 855, 23, ""},
    {"Label4", K::Label, "Frame4", 240, 360, 255, 255, 24, ""},
    {"Text5", K::TextBox, "Frame4", 480, 360, 855, 285, 7, "", A::Right, DefaultPointSize, false, L::System, "Label4", {}, "Label5"},
    {"Label5", K::Label, "Frame4", 1440, 360, 375, 255, 25, ""},
    {"Frame7", K::Frame, "Form1", 120, 2880, 7455, 1455, 29, "Información adicional para pavimentos rígidos"},
    {"Label8", K::Label, "Frame7", 120, 360, 1935, 375, 31, "Módulo de elasticidad del concreto - Ec (psi)"},
    {"Text1", K::TextBox, "Frame7", 2160, 360, 1335, 285, 8, "", A::Right, DefaultPointSize, false, L::System, "Label8", {}, "psi", "Módulo de elasticidad del concreto - Ec"},
    {"Label10", K::Label, "Frame7", 3720, 360, 1935, 375, 33, "Coeficiente de transmisión de carga - (J)"},
    {"Text9", K::TextBox, "Frame7", 5880, 360, 1335, 285, 10, "", A::Right, DefaultPointSize, false, L::System, "Label10"},
    {"Label9", K::Label, "Frame7", 120, 840, 1815, 375, 32, "Módulo de rotura del concreto - Sc (psi)"},
    {"Text8", K::TextBox, "Frame7", 2160, 840, 1335, 285, 9, "", A::Right, DefaultPointSize, false, L::System, "Label9", {}, "psi", "Módulo de rotura del concreto - Sc"},
    {"Label11", K::Label, "Frame7", 3720, 840, 1815, 375, 34, "Coeficiente de drenaje - (Cd)"},
    {"Text10", K::TextBox, "Frame7", 5880, 840, 1335, 285, 11, "", A::Right, DefaultPointSize, false, L::System, "Label11"},
    {"Frame5", K::Frame, "Form1", 120, 4440, 4335, 1095, 26, "Tipo de Análisis"},
    {"Option2_0", K::Option, "Frame5", 120, 360, 1215, 255, 12, ""},
    {"Option2_1", K::Option, "Frame5", 120, 720, 1455, 255, 13, "Calcular W18"},
    {"Label7", K::Label, "Frame5", 1680, 480, 735, 255, 30, "", A::Right, 9.75, true},
    {"Text7", K::TextBox, "Frame5", 2520, 480, 1455, 285, 14, "", A::Right, 9.75, false, L::System, "Label7"},
    {"Frame6", K::Frame, "Form1", 4560, 4440, 3015, 1095, 27, ""},
    {"Label6", K::Label, "Frame6", 120, 360, 975, 375, 28, "", A::Right, 12, true},
    {"Text6", K::TextBox, "Frame6", 1200, 360, 1695, 375, 0, "", A::Right, 12, true, L::Result, "Label6"},
    {"Frame8", K::Frame, "Form1", 120, 5640, 7455, 975, 35, "Observaciones"},
    {"Label12", K::Label, "Frame8", 120, 240, 7215, 615, 36, "", A::Left, DefaultPointSize, true, L::Observation},
    {"Command1", K::Button, "Form1", 1320, 6840, 1695, 375, 15, "Calcular"},
    {"Command2", K::Button, "Form1", 4680, 6840, 1695, 375, 16, "Salir"},
}};
// clang-format on
} // namespace layout

using layout::ControlTable;

// The row of the layout table named `name`, or nullptr.
constexpr const ControlRow* FindControl(std::string_view name) {
    for (const ControlRow& row : ControlTable)
        if (row.Name == name)
            return &row;
    return nullptr;
}

// A record name and the caption beside its input are stated side by side:
// the caption is the name with the unit in brackets.
constexpr bool RecordNamesAgree() {
    for (const ControlRow& row : ControlTable) {
        if (row.RecordName.empty())
            continue;
        const std::string_view caption = FindControl(row.Buddy)->Text;
        const std::size_t name = row.RecordName.size();
        if (caption.size() != name + row.Unit.size() + 3 || !caption.starts_with(row.RecordName) ||
            caption.substr(name, 2) != " (" ||
            caption.substr(name + 2, row.Unit.size()) != row.Unit || !caption.ends_with(')'))
            return false;
    }
    return true;
}
static_assert(RecordNamesAgree());

// Where the window ends on paper, in twips: the bottom of the lowest control
// on the form that is no button (the buttons mean nothing there), plus the
// form's margin.
constexpr int PrintedFormHeight() {
    int bottom = 0;
    int margin = FormWidth;
    for (const ControlRow& row : ControlTable) {
        if (row.Container != FormName)
            continue;
        margin = std::min(margin, row.Left);
        if (row.Kind != ControlKind::Button)
            bottom = std::max(bottom, row.Top + row.Height);
    }
    return bottom + margin;
}

} // namespace viandor
