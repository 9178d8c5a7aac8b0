// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculate.h"

#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/pasted_cells.h"
#include "engine/range_check.h"
#include "engine/reliability.h"
#include "engine/rigid.h"

namespace viandor {
namespace {

constexpr RangeCheck SoCheck{&DesignSheet::So, &SheetTexts::So, 0.2, 0.6,
                             "Rango de la desviación estándar total (So): 0.2 - 0.6"};

// The serviceability loss PSIi − PSIf, the double difference compared
// unrounded: 4.1 − 3.6 falls just short of 0.5 and is refused. A PSI that
// reads as 0 is refused with it.
constexpr struct {
    double Min, Max;
    const char* Message;
} ServiceabilityLoss{
    0.5, 3.0,
    "Revise los valores de serviciabilidad. Rango de la pérdida de serviciabilidad: 0.5 - 3.0"};

} // namespace

void Calculate(DesignSheet& sheet, const WarningBox& warningBox) {
    sheet.Texts.Observation.clear();

    const std::optional<double> zr = LookupReliability(sheet.Texts.Reliability);
    if (!zr) {
        warningBox("Debe seleccionar un valor de confiabilidad (R%) para el diseño.", WarningTitle);
        return;
    }
    sheet.Zr = *zr;

    if (!ReadChecked(sheet, SoCheck, warningBox))
        return;

    if (!ReadField(sheet, &DesignSheet::PSIi, sheet.Texts.PSIi, warningBox) ||
        !ReadField(sheet, &DesignSheet::PSIf, sheet.Texts.PSIf, warningBox))
        return;
    const double loss = sheet.PSIi - sheet.PSIf;
    if (sheet.PSIi == 0 || sheet.PSIf == 0 ||
        !(loss >= ServiceabilityLoss.Min && loss <= ServiceabilityLoss.Max)) {
        warningBox(ServiceabilityLoss.Message, WarningTitle);
        return;
    }

    if (sheet.Flexible()) {
        FlexibleBranch(sheet, warningBox);
    } else if (sheet.Rigid()) {
        RigidBranch(sheet, warningBox);
    }
}

} // namespace viandor
