// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/flexible.h"

#include "engine/numbers.h"
#include "engine/range_check.h"

#include <cmath>

namespace viandor {
namespace {

// Every input the branch reads, with its accepted range. Mr first, then the
// analysis input: SN for traffic, W18 for design.
constexpr struct {
    RangeCheck Mr, SN, W18;
} Ranges{
    {&DesignSheet::Mr, &SheetTexts::Subgrade, 1000, 40000,
     "Rango del módulo resiliente efectivo de la subrasante (Mr): 1000 - 40000 (psi)"},
    {&DesignSheet::SN, &SheetTexts::AnalysisInput, 1, 9,
     "Rango para el número estructural (SN): 1 - 9",
     "ADVERTENCIA: Número estructural (SN) por fuera del rango del nomograma AASHTO (1 - 9)"},
    {&DesignSheet::W18, &SheetTexts::AnalysisInput, 50000, 50000000,
     "Rango del tránsito (W18): 0.05 - 50 millones (ESAL)",
     "ADVERTENCIA: Tránsito (W18) por fuera del rango del nomograma AASHTO (0.05 - 50 millones ESAL)"},
};

} // namespace

FlexibleValues FlexibleValuesOf(const DesignSheet& sheet) {
    return {sheet.Zr, sheet.So, sheet.PSIi, sheet.PSIf, sheet.Mr};
}

void FlexibleBranch(DesignSheet& sheet, const WarningBox& warningBox) {
    if (!ReadChecked(sheet, Ranges.Mr, warningBox))
        return;

    if (sheet.RatingTraffic()) {
        if (!ReadChecked(sheet, Ranges.SN, warningBox))
            return;
        sheet.W18 = FlexibleW18(FlexibleValuesOf(sheet), sheet.SN);
        sheet.Texts.Result = FormatNumber(sheet.W18, NumberPattern::Scientific, sheet.DecimalMark);
        if (Ranges.W18.Outside(sheet.W18))
            sheet.Texts.Observation = Ranges.W18.Warning;
    } else {
        if (!ReadChecked(sheet, Ranges.W18, warningBox))
            return;
        const FlexibleSearch search = FlexibleSN(FlexibleValuesOf(sheet), sheet.W18);
        sheet.SN = search.SN;
        sheet.LastTrial = search.SN;
        sheet.TrialBefore = search.Before;
        sheet.W = search.W;
        sheet.Trials = search.Trials;
        sheet.Texts.Result = FormatNumber(sheet.SN, NumberPattern::Fixed, sheet.DecimalMark);
        if (Ranges.SN.Outside(sheet.SN))
            sheet.Texts.Observation = Ranges.SN.Warning;
    }
}

FlexibleTerms FlexibleTermsAt(const FlexibleValues& values, double SN) {
    const double dPSI = values.PSIi - values.PSIf;
    FlexibleTerms terms{{values.Zr * values.So},
                        {9.36 * Log10(SN + 1), 0.2},
                        {Log10(dPSI / 2.7) / (0.4 + 1094 / std::pow(SN + 1, 5.19))},
                        {2.32 * Log10(values.Mr), 8.07},
                        0};
    // Accumulated left to right, one rounding per addition, as the equation reads.
    terms.Exponent =
        SumLeftToRight({terms.ZrSo, terms.Structure, terms.Serviceability, terms.Subgrade});
    return terms;
}

double FlexibleW18(const FlexibleValues& values, double SN) {
    return std::pow(10.0, FlexibleTermsAt(values, SN).Exponent);
}

FlexibleSearch FlexibleSN(const FlexibleValues& values, double W18) {
    // The traffic grows with SN, so the first grid value that reaches W18
    // (both cut to whole numbers) is the answer. The step is added to the
    // running value; its rounding drift is part of the result.
    const double target = IntegerPart(W18);
    FlexibleSearch search{0.01, 0, 1, std::nullopt};
    search.W = FlexibleW18(values, search.SN);
    while (IntegerPart(search.W) < target) {
        search.Before = search.SN;
        search.SN = search.SN + 0.01;
        ++search.Trials;
        search.W = FlexibleW18(values, search.SN);
    }
    return search;
}

} // namespace viandor
