// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/design_inputs.h"

#include <algorithm>

namespace viandor::cli {
namespace {

// Only ASCII A–Z are folded, and ranges::equal also requires equal lengths, so "R" never matches
// "Rx".
bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

// Returns a view into InputNames rather than into `name`, so "psii" gives "PSIi", valid for the
// whole program.
std::optional<std::string_view> InputNamed(std::string_view name) {
    for (std::string_view input : InputNames)
        if (SameLetters(input, name))
            return input;
    return std::nullopt;
}

} // namespace viandor::cli
