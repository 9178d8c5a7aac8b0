// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A road network from one file: a header naming its columns by the inputs'
// symbols (cli/design_inputs.h) and optionally the section, then one design
// per row, each run on a fresh session of its own. One row is written for
// every row read, in the same order and delimiter, as soon as it is
// designed: the section, the inputs as read, the result and observation as
// the window shows them, and the refusal (empty where there is none).

#include <iosfwd>
#include <string_view>

namespace viandor::cli {

// The output's own columns, after the inputs.
inline constexpr std::string_view SectionColumn = "sección";
inline constexpr std::string_view ResultColumn = "resultado";
inline constexpr std::string_view ObservationColumn = "observación";
inline constexpr std::string_view RefusalColumn = "rechazo";

// Exit statuses: every row designed, some refused, or no table to read (a
// missing or unknown column, said on `err`).
inline constexpr int AllDesigned = 0, SomeRefused = 1, NotATable = 2;

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, std::string_view decimalMark);

} // namespace viandor::cli
