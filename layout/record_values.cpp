// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_values.h"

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

std::string FormatCode(NumberPattern pattern) {
    switch (pattern) {
    case NumberPattern::Scientific: return "0.00E+00";
    case NumberPattern::Fixed: return "0.00";
    case NumberPattern::Plain: break;
    }
    return "General";
}

// The cell's value is the written text's, read back: the spreadsheet
// computes with the figure the reader sees.
Figure WithCell(std::string text, const std::string& pointed, std::string format) {
    return {std::move(text), {ReadNumber(pointed), std::move(format)}};
}

} // namespace

Figure Written(double value, NumberPattern pattern, std::string_view decimalMark) {
    return WithCell(FormatNumber(value, pattern, decimalMark), FormatNumber(value, pattern),
                    FormatCode(pattern));
}

Figure Written(double value, int decimals, std::string_view decimalMark) {
    return WithCell(FormatDecimals(value, decimals, decimalMark), FormatDecimals(value, decimals),
                    decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0')
                                 : "0");
}

Figure AsRead(std::string_view text, std::string_view decimalMark) {
    return Written(ReadNumber(text), NumberPattern::Plain, decimalMark);
}

SIQuantity ToSI(double value, std::string_view unit, std::string_view decimalMark) {
    for (const Conversion& conversion : Conversions)
        if (conversion.From == unit) {
            // Three significant figures are what the result pattern
            // "0.00E+00" keeps: written under it and read back, the value is
            // rounded as the program rounds.
            const double rounded =
                ReadNumber(FormatNumber(value * conversion.Factor, NumberPattern::Scientific));
            return {Written(rounded, NumberPattern::Plain, decimalMark),
                    std::string(conversion.To)};
        }
    return {};
}

} // namespace viandor
