// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_values.h"

#include <algorithm>
#include <cmath>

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

// The kilogram-force is 9.80665 N: psi to kg/cm².
constexpr Conversion Technical{"psi", "kg/cm²", 4.4482216152605 / 9.80665 / (2.54 * 2.54)};

// `value` to three significant figures, written with the decimals that show
// all three (31,0; 4,48; 34500): rounded as the result pattern "0.00E+00"
// rounds, then written with its decimals. A value too large or small for
// that, or none, stays as the program writes numbers.
Figure ThreeFigures(double value, std::string_view decimalMark) {
    const double rounded = ReadNumber(FormatNumber(value, NumberPattern::Scientific));
    if (!std::isfinite(rounded) || rounded == 0 || std::fabs(rounded) >= 1e15 ||
        std::fabs(rounded) < 1e-6)
        return Written(rounded, NumberPattern::Plain, decimalMark);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    return Written(rounded, std::max(0, 2 - exponent), decimalMark);
}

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
            SIQuantity si{ThreeFigures(value * conversion.Factor, decimalMark),
                          std::string(conversion.To)};
            if (unit == Technical.From) {
                si.Technical = ThreeFigures(value * Technical.Factor, decimalMark);
                si.TechnicalUnit = Technical.To;
            }
            return si;
        }
    return {};
}

} // namespace viandor
