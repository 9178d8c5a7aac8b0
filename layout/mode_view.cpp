// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/mode_view.h"

#include "engine/reliability.h"
#include "engine/rigid.h"

namespace viandor {

// Each quantity's Value reads the number the calculation left on the sheet; the slab's comes
// through ShownSlab, the slab adopted rather than the raw one.
const Quantity StructuralNumber{"SN", "", [](const DesignSheet& sheet) { return sheet.SN; },
                                NumberPattern::Fixed};
const Quantity Traffic{"W18", "ESAL", [](const DesignSheet& sheet) { return sheet.W18; },
                       NumberPattern::Scientific};
const Quantity SlabThickness{"D", "plg", &ShownSlab, NumberPattern::Fixed};

namespace {

// One column of captions per pavement, chosen by ViewOf; RigidInput is the state shared by Ec, Sc,
// J and Cd.
struct PavementCaptions {
    const char* Frame4;
    const char* Label4;
    const char* Label5;
    FieldState RigidInput;
    const char* DesignCaption; // the first analysis option's caption
};

// A flexible pavement does not read the rigid inputs: disabled, skipped by Tab, on the button-face
// colour.
constexpr PavementCaptions FlexibleCaptions{"Módulo resiliente de la subrasante",
                                            "Mr",
                                            "psi",
                                            {false, false, SystemColor::ButtonFace},
                                            "Calcular SN"};
constexpr PavementCaptions RigidCaptions{"Módulo de reacción de la subrasante",
                                         "k",
                                         "pci",
                                         {true, true, SystemColor::WindowBackground},
                                         "Calcular D"};

constexpr const char* TrafficCaption = "Calcular W18";

// An analysis: the quantity it reads and the one it writes, each captioned by
// its symbol as an equation ("W18 ="), and the result frame's caption.
struct AnalysisRow {
    // The quantity Label7 names, typed as the analysis input.
    const Quantity* Input;
    const Quantity* Result;
    const char* Frame6;
};

// [rigid][design]
const AnalysisRow AnalysisRows[2][2]{
    {{&StructuralNumber, &Traffic, "Ejes de 18 kips"},
     {&Traffic, &StructuralNumber, "Número Estructural"}},
    {{&SlabThickness, &Traffic, "Ejes de 18 kips"},
     {&Traffic, &SlabThickness, "Espesor de losa (plg)"}},
};

// Traffic gives "W18 =".
std::string Caption(const Quantity& quantity) { return std::string(quantity.Symbol) + " ="; }

} // namespace

ViewState ViewOf(const DesignSheet& sheet) {
    // Anything not flexible counts as rigid, so a sheet with no pavement chosen shows the rigid
    // column.
    const bool rigid = !sheet.Flexible();
    const PavementCaptions& column = rigid ? RigidCaptions : FlexibleCaptions;
    // The first index is rigid, the second designing; a rigid design takes [1][1], reading W18 and
    // writing D under "Espesor de losa (plg)".
    const AnalysisRow& row = AnalysisRows[rigid ? 1 : 0][sheet.Designing() ? 1 : 0];
    ViewState view;
    view.Frame4 = column.Frame4;
    view.Label4 = column.Label4;
    view.Label5 = column.Label5;
    view.RigidInput = column.RigidInput;
    // Only the first analysis option's caption changes with the pavement; the second always asks
    // for W18.
    view.Option2 = {column.DesignCaption, TrafficCaption};
    view.AnalysisInput = *row.Input;
    view.Result = *row.Result;
    view.Label7 = Caption(*row.Input);
    view.Label6 = Caption(*row.Result);
    view.Frame6 = row.Frame6;
    // The list is rebuilt on each call, in the reliability table's order, from its labels.
    for (const ReliabilityRow& level : ReliabilityTable)
        view.ReliabilityList.emplace_back(level.Label);
    return view;
}

} // namespace viandor
