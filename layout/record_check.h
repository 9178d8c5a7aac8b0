// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The record's check ("Comprobación"), for a reviewer who redoes the result
// with a calculator: the design equation on one line, log10 of the traffic,
// and the equation's terms, each to four decimals, with their sum, at the
// values that decide the result. A traffic shows the terms whose sum is its
// logarithm; a design the grid value where its search stopped, the sum at
// the grid value before it, which falls short, and for a slab the terms at
// the thickness reported (the half inch rounded up to, or the minimum). The
// terms are the very numbers the engine summed (engine/equation_terms.h).

#include "engine/design_sheet.h"
#include "layout/design_record.h"

#include <vector>

namespace viandor {

// The check of a calculated `sheet`, as the rows its record lists (every
// number with the sheet's decimal mark).
std::vector<RecordEntry> CheckOf(const DesignSheet& sheet);

} // namespace viandor
