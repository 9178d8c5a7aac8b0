// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/modes.h"

namespace viandor {
namespace {

// The result and its observation were computed for the mode they were shown
// under: once its captions change, the number would read as another
// quantity (an SN as a slab thickness in inches), so it goes with them.
void ClearResult(DesignSheet& sheet) {
    sheet.Texts.Result.clear();
    sheet.Texts.Observation.clear();
}

} // namespace

void PavementChosen(DesignSheet& sheet) { ClearResult(sheet); }

void AnalysisChosen(DesignSheet& sheet) { ClearResult(sheet); }

void ChoosePavement(DesignSheet& sheet, PavementType pavement) {
    sheet.Pavement = pavement;
    PavementChosen(sheet);
}

void ChooseAnalysis(DesignSheet& sheet, AnalysisType analysis) {
    sheet.Analysis = analysis;
    AnalysisChosen(sheet);
}

void StartUp(DesignSheet& sheet) {
    ChoosePavement(sheet, PavementType::Flexible);
    ChooseAnalysis(sheet, AnalysisType::Design);
}

} // namespace viandor
