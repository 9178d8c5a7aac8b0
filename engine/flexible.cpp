#include "engine/flexible.h"

#include <cmath>

#include "engine/numbers.h"

namespace viandor {

void FlexibleBranch(DesignSheet& sheet, const WarningBox& warningBox) {
    sheet.Mr = ReadNumber(sheet.Text5);
    if (!(sheet.Mr >= 1000 && sheet.Mr <= 40000)) {
        warningBox("Rango del módulo resiliente efectivo de la subrasante (Mr): 1000 - 40000 (psi)",
                   WarningTitle);
        return;
    }

    if (sheet.Option2[1]) {
        sheet.SN = ReadNumber(sheet.Text7);
        if (!(sheet.SN >= 1 && sheet.SN <= 9)) {
            warningBox("Rango para el número estructural (SN): 1 - 9", WarningTitle);
            return;
        }
        sheet.W18 = FlexibleW18(sheet, sheet.SN);
        sheet.Text6 = FormatNumber(sheet.W18, NumberPattern::Scientific, sheet.DecimalMark);
        if (sheet.W18 < 50000 || sheet.W18 > 50000000) {
            sheet.Label12 = "ADVERTENCIA: Tránsito (W18) por fuera del rango del nomograma AASHTO (0.05 - 50 millones ESAL)";
        }
    } else {
        sheet.W18 = ReadNumber(sheet.Text7);
        if (!(sheet.W18 >= 50000 && sheet.W18 <= 50000000)) {
            warningBox("Rango del tránsito (W18): 0.05 - 50 millones (ESAL)", WarningTitle);
            return;
        }
        sheet.SN = FlexibleSN(sheet, sheet.W18);
        sheet.Text6 = FormatNumber(sheet.SN, NumberPattern::Fixed, sheet.DecimalMark);
        if (sheet.SN < 1 || sheet.SN > 9) {
            sheet.Label12 = "ADVERTENCIA: Número estructural (SN) por fuera del rango del nomograma AASHTO (1 - 9)";
        }
    }
}

double FlexibleW18(const DesignSheet& sheet, double SN) {
    const double dPSI = sheet.PSIi - sheet.PSIf;
    // Accumulated left to right, one rounding per term, as the equation reads.
    double exponent = sheet.Zr * sheet.So;
    exponent = exponent + 9.36 * Log10(SN + 1);
    exponent = exponent - 0.2;
    exponent = exponent + Log10(dPSI / 2.7) / (0.4 + 1094 / std::pow(SN + 1, 5.19));
    exponent = exponent + 2.32 * Log10(sheet.Mr);
    exponent = exponent - 8.07;
    return std::pow(10.0, exponent);
}

double FlexibleSN(DesignSheet& sheet, double W18) {
    // The traffic grows with SN, so the first grid value that reaches W18
    // (both cut to whole numbers) is the answer. The step is added to the
    // running value; its rounding drift is part of the result.
    const double target = IntegerPart(W18);
    sheet.SN = 0.01;
    sheet.Trials = 1;
    sheet.W = FlexibleW18(sheet, sheet.SN);
    while (IntegerPart(sheet.W) < target) {
        sheet.SN = sheet.SN + 0.01;
        ++sheet.Trials;
        sheet.W = FlexibleW18(sheet, sheet.SN);
    }
    return sheet.SN;
}

} // namespace viandor
