// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A field that holds what a paste of several spreadsheet cells leaves: two
// figures with a tab or a line break between them. Reading drops every
// blank, so "4.5<tab>2.5" would read as one number, 4.52; such a field is
// refused instead, naming the field. Blanks between digit groups ("5 100 000")
// and a single cell's own line end ("4.5<line feed>") still read as before.

#include "engine/design_sheet.h"

#include <string>
#include <string_view>

namespace viandor {

// True when a tab, line feed or carriage return stands between two digits.
bool HoldsSeveralCells(std::string_view text);

// The refusal of a field that holds several cells, naming the field.
std::string SeveralCellsMessage(std::string_view field);

// Reads `text` into the working value `value`, or, when it holds several
// cells, refuses it through the box (the value is then left as it was) and
// returns false.
bool ReadField(DesignSheet& sheet, double DesignSheet::*value, std::string_view text,
               const WarningBox& warningBox);

} // namespace viandor
