// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's view as the page reads it, in JSON: written once, for the
// page's data before the engine comes (a mode's part) and by the engine after
// every operation (the whole).

#include "layout/session_view.h"

#include <string>

namespace viandor::web {

// What a mode shows: the option groups' selections, the captions it sets,
// the rigid inputs' state and every input's spoken name and description.
std::string ModeJson(const SessionView& view);

// The mode's part and every control's text and the reliability list.
std::string ViewJson(const SessionView& view);

} // namespace viandor::web
