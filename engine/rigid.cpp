#include "engine/rigid.h"

#include <cmath>
#include <limits>

#include "engine/numbers.h"

namespace viandor {

namespace {

// The usual 0 to 5 serviceability scale needs at most 853 trials; past this
// bound only serviceability values far off that scale are searching.
constexpr int MaxThicknessTrials = 100000;

constexpr const char* ServiceabilityOffScale =
    "Revise los valores de serviciabilidad: con estos PSI inicial y PSI final el cálculo "
    "del pavimento rígido sale del rango numérico. Use valores de la escala usual (0 - 5).";

struct MaterialCheck {
    double DesignSheet::*Value;
    std::string DesignSheet::*Field;
    double Min, Max;
    const char* Message;
};

// Read and tested one at a time, in this order.
constexpr MaterialCheck MaterialChecks[] = {
    {&DesignSheet::k, &DesignSheet::Text5, 10, 800,
     "Rango del módulo de reacción efectivo de la subrasante (k): 10 - 800 (pci)"},
    {&DesignSheet::Ec, &DesignSheet::Text1, 3000000, 7000000,
     "Rango del módulo de elasticidad del concreto (Ec): 3 - 7 millones (psi)"},
    {&DesignSheet::Sc, &DesignSheet::Text8, 500, 1200,
     "Rango del módulo de rotura del concreto (Sc): 500 - 1200 (psi)"},
    {&DesignSheet::J, &DesignSheet::Text9, 2.2, 4.5,
     "Rango del coeficiente de transferencia de carga (J): 2.2 - 4.5"},
    {&DesignSheet::Cd, &DesignSheet::Text10, 0.6, 1.3,
     "Rango del coeficiente de drenaje (Cd): 0.6 - 1.3"},
};

// A traffic that 10^x can still hold as a normal double.
bool InDoubleRange(double W) {
    return std::isfinite(W) && W >= std::numeric_limits<double>::min();
}

} // namespace

void RigidBranch(DesignSheet& sheet, const WarningBox& warningBox) {
    for (const MaterialCheck& check : MaterialChecks) {
        const double value = ReadNumber(sheet.*check.Field);
        sheet.*check.Value = value;
        if (!(value >= check.Min && value <= check.Max)) {
            warningBox(check.Message, WarningTitle);
            return;
        }
    }

    if (sheet.Option2[1]) {
        sheet.D = ReadNumber(sheet.Text7);
        if (!(sheet.D >= 5 && sheet.D <= 14)) {
            warningBox("Rango del espesor de losa (D): 5 - 14 (plg)", WarningTitle);
            return;
        }
        sheet.W18 = RigidW18(sheet, sheet.D);
        if (!InDoubleRange(sheet.W18)) {
            warningBox(ServiceabilityOffScale, WarningTitle);
            return;
        }
        sheet.Text6 = FormatNumber(sheet.W18, NumberPattern::Scientific, sheet.DecimalMark);
        if (sheet.W18 < 50000 || sheet.W18 > 1000000000) {
            sheet.Label12 = "ADVERTENCIA: Tránsito (W18)por fuera del rango del nomograma AASHTO (0.05 - 1000 millones ESAL)";
        }
    } else {
        sheet.W18 = ReadNumber(sheet.Text7);
        if (!(sheet.W18 >= 50000 && sheet.W18 <= 1000000000)) {
            warningBox("Rango de aplicaciones de ejes equivalentes de 18 kips: 0.05 - 1000 millones",
                       WarningTitle);
            return;
        }
        const std::optional<double> D = RigidD(sheet, sheet.W18);
        if (!D) {
            warningBox(ServiceabilityOffScale, WarningTitle);
            return;
        }
        sheet.D = *D;
        if (sheet.D > 5) {
            sheet.Text6 = FormatNumber(sheet.D, NumberPattern::Fixed, sheet.DecimalMark);
            if (sheet.D > 14) {
                sheet.Label12 = "ADVERTENCIA: Espesor de losa (D) por fuera del rango del nomograma AASHTO (5 - 14 plg)";
            }
        } else {
            sheet.Text6 = "5.00 mín.";
            sheet.Label12 = "ADVERTENCIA: Se reporta el espesor mínimo de losa del rango del nomograma AASHTO";
        }
    }
}

double RigidW18(const DesignSheet& sheet, double D) {
    const double dPSI = sheet.PSIi - sheet.PSIf;
    const double D075 = std::pow(D, 0.75);
    const double R = (sheet.Sc * sheet.Cd) * (D075 - 1.132) /
                     ((215.63 * sheet.J) * (D075 - 18.42 / std::pow(sheet.Ec / sheet.k, 0.25)));
    // Accumulated left to right, one rounding per term, as the equation reads.
    double exponent = sheet.Zr * sheet.So;
    exponent = exponent + 7.35 * Log10(D + 1);
    exponent = exponent - 0.06;
    exponent = exponent + Log10(dPSI / 3) / (1 + 16240000 / std::pow(D + 1, 8.46));
    exponent = exponent + (4.22 - 0.32 * sheet.PSIf) * Log10(R);
    return std::pow(10.0, exponent);
}

double RoundUpToHalfInch(double D) {
    const double whole = IntegerPart(D);
    const double fraction = D - whole;
    return fraction > 0.5 ? whole + 1 : whole + 0.5;
}

std::optional<double> RigidD(DesignSheet& sheet, double W18) {
    // Below a, D^0.75 - 1.132 is not positive; below b, the second factor of
    // R's denominator is not.
    const double exponent = 1 / 0.75;
    const double a = std::pow(1.132, exponent);
    const double b = std::pow(18.42 / std::pow(sheet.Ec / sheet.k, 0.25), exponent);
    sheet.D = a < b ? b : a;

    const double target = IntegerPart(W18);
    sheet.D = sheet.D + 0.1;
    sheet.Trials = 1;
    sheet.W = RigidW18(sheet, sheet.D);

    // From b the traffic first falls from a huge value near the pole to a
    // single minimum. Stopping on that falling branch would give a slab that
    // thins as traffic grows, so walk it down first; from a it rises at once
    // and this loop does not move.
    double next = sheet.D + 0.1;
    double nextW = RigidW18(sheet, next);
    const auto step = [&] {
        sheet.D = next;
        sheet.W = nextW;
        ++sheet.Trials;
        next = sheet.D + 0.1;
        nextW = RigidW18(sheet, next);
    };
    while (nextW < sheet.W && sheet.Trials < MaxThicknessTrials) step();

    // From the minimum on, the first grid thickness whose traffic reaches
    // W18 (both cut to whole numbers).
    while (IntegerPart(sheet.W) < target) {
        if (!std::isfinite(sheet.W) || sheet.Trials >= MaxThicknessTrials) return std::nullopt;
        step();
    }
    if (!std::isfinite(sheet.W)) return std::nullopt;
    return RoundUpToHalfInch(sheet.D);
}

} // namespace viandor
