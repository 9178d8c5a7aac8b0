// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When a design record was made, written the same on every face and
// whatever the desktop's or the browser's language: "13 de diciembre de
// 2026, 18:39".

#include <array>
#include <ctime>
#include <string>
#include <string_view>

namespace viandor {

inline constexpr std::array<std::string_view, 12> MonthNames{
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// `local`: a local time (tm_year from 1900, tm_mon from 0).
std::string RecordDate(const std::tm& local);

// Now, in the local time zone.
std::string RecordDateNow();

} // namespace viandor
