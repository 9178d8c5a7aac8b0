// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_date.h"

#include <array>
#include <string_view>

namespace viandor {
namespace {

std::string TwoDigits(int n) {
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

} // namespace

std::string RecordDate(const std::tm& local) {
    return std::to_string(local.tm_mday) + " de " + std::string(MonthNames.at(local.tm_mon)) +
           " de " + std::to_string(local.tm_year + 1900) + ", " + TwoDigits(local.tm_hour) + ":" +
           TwoDigits(local.tm_min);
}

std::string RecordDateNow() {
    const std::time_t now = std::time(nullptr);
    // One thread: the library's shared result is read at once.
    return RecordDate(*std::localtime(&now));
}

} // namespace viandor
