// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Choosing the pavement and the analysis, the start-up state and the exit, as
// operations on the design sheet alone. A face runs them from its events and
// redraws from the sheet; what each mode shows is the layout's.

#include "engine/design_sheet.h"

namespace viandor {

// Both choices empty the result box and the observation line: the captions
// no longer describe the number. A face runs a choice only when an option
// becomes selected, so choosing the option already chosen keeps the result.
void PavementChosen(DesignSheet& sheet);
void AnalysisChosen(DesignSheet& sheet);

// Choosing from the program runs the same as a user's choice.
void ChoosePavement(DesignSheet& sheet, PavementType pavement);
void ChooseAnalysis(DesignSheet& sheet, AnalysisType analysis);

// Puts a fresh sheet into its initial state: flexible pavement, design
// analysis, the observation line empty.
void StartUp(DesignSheet& sheet);

// Exit touches nothing on the sheet: nothing is kept or saved, so closing the
// window (by "Salir" or its close box) is the whole of it.

} // namespace viandor
