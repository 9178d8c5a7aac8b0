// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/rigid.h"

#include "engine/numbers.h"
#include "engine/range_check.h"

#include <cmath>
#include <limits>

namespace viandor {

namespace {

constexpr const char* MinimumSlabWarning =
    "ADVERTENCIA: Se reporta el espesor mínimo de losa del rango del nomograma AASHTO";

constexpr const char* ServiceabilityOffScale =
    "Revise los valores de serviciabilidad: con estos PSI inicial y PSI final el cálculo "
    "del pavimento rígido sale del rango numérico. Use valores de la escala usual (0 - 5).";

// Every input the branch reads, with its accepted range: the material values,
// read and tested one at a time in this order, then the analysis input in
// the analysis input, D for traffic or W18 for design.
constexpr struct {
    RangeCheck Materials[5];
    RangeCheck D, W18;
} Ranges{
    {
        {&DesignSheet::k, &SheetTexts::Subgrade, 10, 800,
         "Rango del módulo de reacción efectivo de la subrasante (k): 10 - 800 (pci)"},
        {&DesignSheet::Ec, &SheetTexts::Ec, 3000000, 7000000,
         "Rango del módulo de elasticidad del concreto (Ec): 3 - 7 millones (psi)"},
        {&DesignSheet::Sc, &SheetTexts::Sc, 500, 1200,
         "Rango del módulo de rotura del concreto (Sc): 500 - 1200 (psi)"},
        {&DesignSheet::J, &SheetTexts::J, 2.2, 4.5,
         "Rango del coeficiente de transferencia de carga (J): 2.2 - 4.5"},
        {&DesignSheet::Cd, &SheetTexts::Cd, 0.6, 1.3,
         "Rango del coeficiente de drenaje (Cd): 0.6 - 1.3"},
    },
    // A slab at or below the nomograph's thinnest is reported as that one, with
    // a warning of its own (MinimumSlabWarning); the range's warning is for
    // a thicker one.
    {&DesignSheet::D, &SheetTexts::AnalysisInput, 5, 14,
     "Rango del espesor de losa (D): 5 - 14 (plg)",
     "ADVERTENCIA: Espesor de losa (D) por fuera del rango del nomograma AASHTO (5 - 14 plg)"},
    // The program's own warning, its missing blank after "(W18)" included: kept on purpose.
    {&DesignSheet::W18, &SheetTexts::AnalysisInput, 50000, 1000000000,
     "Rango de aplicaciones de ejes equivalentes de 18 kips: 0.05 - 1000 millones",
     "ADVERTENCIA: Tránsito (W18)por fuera del rango del nomograma AASHTO (0.05 - 1000 millones ESAL)"},
};

// A traffic that 10^x can still hold as a normal double.
bool InDoubleRange(double W) { return std::isfinite(W) && W >= std::numeric_limits<double>::min(); }

} // namespace

RigidValues RigidValuesOf(const DesignSheet& sheet) {
    return {sheet.Zr, sheet.So, sheet.PSIi, sheet.PSIf, sheet.Ec,
            sheet.Sc, sheet.k,  sheet.J,    sheet.Cd};
}

void RigidBranch(DesignSheet& sheet, const WarningBox& warningBox) {
    for (const RangeCheck& check : Ranges.Materials) {
        if (!ReadChecked(sheet, check, warningBox))
            return;
    }

    if (sheet.RatingTraffic()) {
        if (!ReadChecked(sheet, Ranges.D, warningBox))
            return;
        sheet.W18 = RigidW18(RigidValuesOf(sheet), sheet.D);
        if (!InDoubleRange(sheet.W18)) {
            warningBox(ServiceabilityOffScale, WarningTitle);
            return;
        }
        sheet.Texts.Result = FormatNumber(sheet.W18, NumberPattern::Scientific, sheet.DecimalMark);
        if (Ranges.W18.Outside(sheet.W18))
            sheet.Texts.Observation = Ranges.W18.Warning;
    } else {
        if (!ReadChecked(sheet, Ranges.W18, warningBox))
            return;
        const RigidSearch search = RigidD(RigidValuesOf(sheet), sheet.W18);
        sheet.D = search.D.value_or(search.LastD);
        sheet.LastTrial = search.LastD;
        sheet.TrialBefore = search.Before;
        sheet.W = search.W;
        sheet.Trials = search.Trials;
        if (!search.D) {
            warningBox(ServiceabilityOffScale, WarningTitle);
            return;
        }
        if (!AtMinimumSlab(sheet)) {
            sheet.Texts.Result = FormatNumber(sheet.D, NumberPattern::Fixed, sheet.DecimalMark);
            if (sheet.D > Ranges.D.Max)
                sheet.Texts.Observation = Ranges.D.Warning;
        } else {
            // The program's own text: its point stays whatever the regional mark, on purpose.
            sheet.Texts.Result = "5.00 mín.";
            sheet.Texts.Observation = MinimumSlabWarning;
        }
    }
}

RigidTerms RigidTermsAt(const RigidValues& values, double D) {
    const double dPSI = values.PSIi - values.PSIf;
    const double D075 = std::pow(D, 0.75);
    const double Q = (values.Sc * values.Cd) * (D075 - 1.132) /
                     ((215.63 * values.J) * (D075 - 18.42 / std::pow(values.Ec / values.k, 0.25)));
    RigidTerms terms{{values.Zr * values.So},
                     {7.35 * Log10(D + 1), 0.06},
                     {Log10(dPSI / 3) / (1 + 16240000 / std::pow(D + 1, 8.46))},
                     {(4.22 - 0.32 * values.PSIf) * Log10(Q)},
                     Q,
                     0};
    // Accumulated left to right, one rounding per addition, as the equation reads.
    terms.Exponent =
        SumLeftToRight({terms.ZrSo, terms.Thickness, terms.Serviceability, terms.Concrete});
    return terms;
}

double RigidW18(const RigidValues& values, double D) {
    return std::pow(10.0, RigidTermsAt(values, D).Exponent);
}

double RoundUpToHalfInch(double D) {
    const double whole = IntegerPart(D);
    const double fraction = D - whole;
    return fraction > 0.5 ? whole + 1 : whole + 0.5;
}

double RigidSearchStart(const RigidValues& values) {
    // Below a, D^0.75 - 1.132 is not positive; below b, the second factor of
    // Q's denominator is not.
    const double exponent = 1 / 0.75;
    const double a = std::pow(1.132, exponent);
    const double b = std::pow(18.42 / std::pow(values.Ec / values.k, 0.25), exponent);
    return a < b ? b : a;
}

RigidSearch RigidD(const RigidValues& values, double W18) {
    const double target = IntegerPart(W18);
    RigidSearch search{std::nullopt, RigidSearchStart(values) + 0.1, 0, 1, std::nullopt};
    search.W = RigidW18(values, search.LastD);

    // From b the traffic first falls from a huge value near the pole to a
    // single minimum. Stopping on that falling branch would give the minimum
    // slab for every traffic the first trial already carries (with k = 500,
    // up to some 8 million ESAL) and then jump to the rising branch, so walk
    // it down first; from a it rises at once and this loop does not move.
    double next = search.LastD + 0.1;
    double nextW = RigidW18(values, next);
    const auto step = [&] {
        search.LastD = next;
        search.W = nextW;
        ++search.Trials;
        next = search.LastD + 0.1;
        nextW = RigidW18(values, next);
    };
    while (nextW < search.W && search.Trials < MaxThicknessTrials)
        step();

    // From the minimum on, the first grid thickness whose traffic reaches
    // W18 (both cut to whole numbers).
    while (IntegerPart(search.W) < target) {
        if (!std::isfinite(search.W) || search.Trials >= MaxThicknessTrials)
            return search;
        search.Before = search.LastD;
        step();
    }
    if (std::isfinite(search.W))
        search.D = RoundUpToHalfInch(search.LastD);
    return search;
}

bool AtMinimumSlab(const DesignSheet& sheet) { return !(sheet.D > Ranges.D.Min); }

double ShownSlab(const DesignSheet& sheet) { return AtMinimumSlab(sheet) ? Ranges.D.Min : sheet.D; }

} // namespace viandor
