// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_values.h"

#include "engine/numbers.h"

namespace viandor {
namespace {

struct Conversion {
    std::string_view From, To;
    double Factor;
};

// Exact by definition: the pound-force is 4.4482216152605 N, the inch 2.54 cm.
constexpr Conversion Conversions[]{
    {"psi", "MPa", 4.4482216152605 / (0.0254 * 0.0254) / 1e6},
    {"pci", "MPa/m", 4.4482216152605 / (0.0254 * 0.0254 * 0.0254) / 1e6},
    {"plg", "cm", 2.54},
};

// Three significant figures are what the result pattern "0.00E+00" keeps:
// written under it and read back, the value is rounded as the program rounds.
std::string ThreeFigures(double value, std::string_view decimalMark) {
    const double rounded = ReadNumber(FormatNumber(value, NumberPattern::Scientific));
    return FormatNumber(rounded, NumberPattern::Plain, decimalMark);
}

} // namespace

std::string AsRead(std::string_view text, std::string_view decimalMark) {
    return FormatNumber(ReadNumber(text), NumberPattern::Plain, decimalMark);
}

SIQuantity ToSI(double value, std::string_view unit, std::string_view decimalMark) {
    for (const Conversion& conversion : Conversions)
        if (conversion.From == unit)
            return {ThreeFigures(value * conversion.Factor, decimalMark),
                    std::string(conversion.To)};
    return {};
}

} // namespace viandor
