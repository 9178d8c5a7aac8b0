// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// viandor-cli's command line: one design from options, its record, or a file
// of designs (cli/usage.h says how it is called).

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace viandor::cli {

// Where the program writes and what it takes from its setting.
struct Terminal {
    std::ostream& Out;
    std::ostream& Err;
    std::string DecimalMark = ".";     // the locale's, for results
    std::function<std::string()> Date; // when a record is made (layout/record_date.h)
};

// Exit statuses besides the batch's (cli/batch.h): a design calculated, a
// design refused, the command line not understood.
inline constexpr int Calculated = 0, Refused = 1, UsageError = 2;

// `arguments`: those after the program's name.
int RunCommandLine(const std::vector<std::string>& arguments, const Terminal& terminal);

} // namespace viandor::cli
