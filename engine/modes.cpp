// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/modes.h"

#include "engine/reliability.h"

namespace viandor {
namespace {

struct PavementCaptions {
    const char* Frame4;
    const char* Label4;
    const char* Label5;
    bool RigidInputsEnabled; // enabled and tab stop of the RigidInputs
    SystemColor RigidInputsBackColor;
    const char* Option2Design; // caption of Option2[0]
};

constexpr PavementCaptions FlexibleCaptions{"Módulo resiliente de la subrasante",
                                            "Mr",
                                            "psi",
                                            false,
                                            SystemColor::ButtonFace,
                                            "Calcular SN"};
constexpr PavementCaptions RigidCaptions{
    "Módulo de reacción de la subrasante", "k",         "pci", true,
    SystemColor::WindowBackground,         "Calcular D"};

// An analysis: the quantity it reads from Text7 and the one it writes to
// Text6, each captioned by its symbol as an equation ("W18 ="), and the
// result frame's caption.
struct AnalysisRow {
    const Quantity* Input;
    const Quantity* Result;
    const char* Frame6;
};

// [rigid][design]: indexed by whether the pavement is rigid and whether
// Option2[0] (design) is selected.
constexpr AnalysisRow AnalysisRows[2][2]{
    {{&StructuralNumber, &Traffic, "Ejes de 18 kips"},
     {&Traffic, &StructuralNumber, "Número Estructural"}},
    {{&SlabThickness, &Traffic, "Ejes de 18 kips"},
     {&Traffic, &SlabThickness, "Espesor de losa (plg)"}},
};

std::string Caption(const Quantity& quantity) { return std::string(quantity.Symbol) + " ="; }

void ApplyAnalysisRow(DesignSheet& sheet, bool rigid) {
    const AnalysisRow& row = AnalysisRows[rigid ? 1 : 0][sheet.Option2[0] ? 1 : 0];
    sheet.View.Text7 = *row.Input;
    sheet.View.Text6 = *row.Result;
    sheet.View.Label7 = Caption(*row.Input);
    sheet.View.Label6 = Caption(*row.Result);
    sheet.View.Frame6 = row.Frame6;
}

void ApplyPavementColumn(DesignSheet& sheet, const PavementCaptions& column) {
    sheet.View.Frame4 = column.Frame4;
    sheet.View.Label4 = column.Label4;
    sheet.View.Label5 = column.Label5;
    for (const RigidInput& input : RigidInputs) {
        FieldState& field = sheet.View.*input.State;
        field.Enabled = column.RigidInputsEnabled;
        field.TabStop = column.RigidInputsEnabled;
        field.BackColor = column.RigidInputsBackColor;
    }
    sheet.View.Option2[0] = column.Option2Design;
}

// The result and its observation were computed for the mode they were shown
// under: once its captions change, the number would read as another
// quantity (an SN as a slab thickness in inches), so it goes with them.
void ClearResult(DesignSheet& sheet) {
    sheet.Text6.clear();
    sheet.Label12.clear();
}

} // namespace

void PavementTypeClick(DesignSheet& sheet) {
    ClearResult(sheet);
    const bool flexible = sheet.Option1[0];
    ApplyPavementColumn(sheet, flexible ? FlexibleCaptions : RigidCaptions);
    ApplyAnalysisRow(sheet, !flexible);
}

void AnalysisTypeClick(DesignSheet& sheet) {
    ClearResult(sheet);
    // Two separate tests, as the two rows are stated: with neither pavement
    // selected nothing changes.
    if (sheet.Option1[0])
        ApplyAnalysisRow(sheet, false);
    if (sheet.Option1[1])
        ApplyAnalysisRow(sheet, true);
}

void SelectOption1(DesignSheet& sheet, int index) {
    Select(sheet.Option1, index);
    PavementTypeClick(sheet);
}

void SelectOption2(DesignSheet& sheet, int index) {
    Select(sheet.Option2, index);
    AnalysisTypeClick(sheet);
}

void StartUp(DesignSheet& sheet) {
    SelectOption1(sheet, 0);
    SelectOption2(sheet, 0);
    for (const ReliabilityRow& row : ReliabilityTable)
        sheet.View.Combo1.emplace_back(row.Label);
    sheet.Label12.clear();
}

} // namespace viandor
