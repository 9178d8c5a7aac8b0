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

constexpr RangeCheck SoCheck{&DesignSheet::So, &DesignSheet::Text2, 0.2, 0.6,
                             "Rango de la desviación estándar total (So): 0.2 - 0.6"};

} // namespace

void Calculate(DesignSheet& sheet, const WarningBox& warningBox) {
    sheet.Label12.clear();
    sheet.Zrgo = false;

    if (const std::optional<double> zr = LookupReliability(sheet.Combo1)) {
        sheet.Zr = *zr;
        sheet.Zrgo = true;
    }
    if (!sheet.Zrgo) {
        warningBox("Debe seleccionar un valor de confiabilidad (R%) para el diseño.", WarningTitle);
        return;
    }

    if (!ReadChecked(sheet, SoCheck, warningBox))
        return;

    if (!ReadField(sheet, &DesignSheet::PSIi, sheet.Text3, warningBox) ||
        !ReadField(sheet, &DesignSheet::PSIf, sheet.Text4, warningBox))
        return;
    // The loss is the double difference, compared unrounded: 4.1 - 3.6 falls
    // just short of 0.5 and is refused.
    const double loss = sheet.PSIi - sheet.PSIf;
    if (sheet.PSIi == 0 || sheet.PSIf == 0 || !(loss >= 0.5 && loss <= 3.0)) {
        warningBox(
            "Revise los valores de serviciabilidad. Rango de la pérdida de serviciabilidad: 0.5 - 3.0",
            WarningTitle);
        return;
    }

    if (sheet.Option1[0]) {
        FlexibleBranch(sheet, warningBox);
    } else if (sheet.Option1[1]) {
        RigidBranch(sheet, warningBox);
    }
}

} // namespace viandor
