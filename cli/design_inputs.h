// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One design as the terminal gives it: each input named by the symbol the
// manual uses (an option "--So 0.29" or a file's column "So"), its text as
// typed. What the names mean is the window's: they are handed to the design
// session as the controls they stand for (cli/typed_controls.h).

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace viandor::cli {

// Every input, in the order the window's Tab key goes through them.
inline constexpr std::array<std::string_view, 15> InputNames{
    "pavimento", "calcular", "R", "So", "PSIi", "PSIf", "Mr", "k",
    "Ec",        "Sc",       "J", "Cd", "W18",  "SN",   "D"};

// A file's optional column naming each section, and the names it is also
// known by.
inline constexpr std::string_view SectionName = "seccion";

// The input's own spelling of `name`, matched without regard to case (so a
// spreadsheet's "psii" is PSIi); nothing where no input is so named.
std::optional<std::string_view> InputNamed(std::string_view name);

// The texts typed, by input name; an input not given is absent.
using DesignInputs = std::map<std::string, std::string, std::less<>>;

} // namespace viandor::cli
