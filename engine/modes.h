// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four working modes of the window (flexible or rigid pavement, design or
// traffic analysis), the start-up state and the exit, as operations on the
// design sheet alone. The window calls them from its events and then redraws
// from the sheet; nothing here knows about widgets.

#include "engine/design_sheet.h"
#include "engine/rigid.h"

namespace viandor {

// The quantities an analysis reads from Text7 and writes to Text6.
inline constexpr Quantity StructuralNumber{
    "SN", "", [](const DesignSheet& sheet) { return sheet.SN; }, NumberPattern::Fixed};
inline constexpr Quantity Traffic{"W18", "ESAL", [](const DesignSheet& sheet) { return sheet.W18; },
                                  NumberPattern::Scientific};
inline constexpr Quantity SlabThickness{"D", "plg", &ShownSlab, NumberPattern::Fixed};

// Both clicks empty the result box and the observation line: their captions
// no longer describe the number. A face runs a click only when a member
// becomes selected, so choosing the option already chosen keeps the result.

// Run when either member of Option1 is clicked or selected by the program:
// the result emptied, pavement captions, the rigid inputs' enabled state, tab stop and
// background, the caption of Option2[0], then the analysis captions.
void PavementTypeClick(DesignSheet& sheet);

// Run when either member of Option2 is clicked or selected by the program:
// the result emptied; of the view only Label7, Label6 and Frame6 change, with
// the quantities they name.
void AnalysisTypeClick(DesignSheet& sheet);

// Selecting a member from the program runs its click exactly as a user's
// click does.
void SelectOption1(DesignSheet& sheet, int index);
void SelectOption2(DesignSheet& sheet, int index);

// Puts a fresh sheet into its initial state: flexible pavement, design
// analysis, the reliability list filled, the observation line empty.
void StartUp(DesignSheet& sheet);

// Exit touches nothing on the sheet: nothing is kept or saved, so closing the
// window (by "Salir" or its close box) is the whole of it.

} // namespace viandor
