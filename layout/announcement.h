// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader says once a calculation has shown its result: the
// result with its caption, then the observation when there is one.

#include "engine/design_sheet.h"

#include <string>

namespace viandor {

// "SN = 4.98", followed by the observation when there is one: "SN = 0.76.
// ADVERTENCIA: ...", "D = 5.00 mín. ADVERTENCIA: ...".
std::string ResultLine(const DesignSheet& sheet);

} // namespace viandor
