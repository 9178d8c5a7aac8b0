// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's four modes as data for the page, written at build time from
// the mode operations and the binding table, so that the page shows each
// mode's captions before the engine has come (web/site/form.js).

#include <string>

namespace viandor::web {

// What the window needs before the engine has come, as JSON: the form's
// name, the exit button's, and what each of the four modes shows (its
// captions, the rigid inputs' state and every input's spoken name and
// description), by the selections of the option groups that choose it.
std::string ModesJson();

} // namespace viandor::web
