// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The "Calcular" command: checks the common inputs in their fixed order and
// hands over to the branch of the selected pavement. A refusal shows one
// message through the warning box and ends the command, leaving the last
// result and an empty observation.

#include "engine/design_sheet.h"

namespace viandor {

void Calculate(DesignSheet& sheet, const WarningBox& warningBox);

} // namespace viandor
