// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads arbitrary bytes as a field's text and compares ReadNumber with a
// plain model of the rule (the number's characters picked out, a comma taken
// as the point) read by the C library's strtod under the "C" locale, while
// the process itself runs under a comma locale as the window does. Then
// writes the value under both result patterns, with either mark, and reads
// it back as shown.

#include "engine/numbers.h"
#include "fuzz/require.h"
#include "fuzz/shown_number.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace {

using viandor::fuzz::HasShape;
using viandor::fuzz::IsDigit;
using viandor::fuzz::Shape;
using viandor::fuzz::ShownValue;

// The number's own characters at the start of the text once blanks, tabs,
// line feeds and the UTF-8 no-break spaces (U+00A0, U+202F) are gone: sign,
// digits with at most one decimal mark ("." or ","), written as ".", and an
// exponent only when digits follow its letter. Empty when no digit starts the
// text.
std::string NumberPrefix(std::string_view text) {
    std::string s;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::string_view rest = text.substr(k);
        if (rest.starts_with("\xC2\xA0")) {
            ++k;
        } else if (rest.starts_with("\xE2\x80\xAF")) {
            k += 2;
        } else if (text[k] != ' ' && text[k] != '\t' && text[k] != '\n') {
            s.push_back(text[k]);
        }
    }
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool point = false, digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
        } else if ((s[i] == '.' || s[i] == ',') && !point) {
            point = true;
            s[i] = '.';
        } else {
            break;
        }
    }
    if (!digits)
        return "";
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const std::size_t start = j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
        if (j > start)
            end = j;
    }
    return s.substr(0, end);
}

double Reference(const std::string& prefix) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(prefix.c_str(), nullptr, cLocale);
}

bool Same(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

void CheckRead(std::string_view text, double got) {
    const std::string prefix = NumberPrefix(text);
    if (prefix.empty()) {
        VIANDOR_REQUIRE(got == 0);
        return;
    }
    const double want = Reference(prefix);
    if (std::fpclassify(want) == FP_SUBNORMAL) {
        // Below the normal range the engine may keep the subnormal or read zero.
        VIANDOR_REQUIRE(Same(got, want) || got == 0);
    } else {
        VIANDOR_REQUIRE(Same(got, want));
    }
}

void CheckWritten(double value) {
    if (!std::isfinite(value))
        return;
    for (std::string_view mark : {".", ","}) {
        const std::string scientific =
            viandor::FormatNumber(value, viandor::NumberPattern::Scientific, mark);
        VIANDOR_REQUIRE(HasShape(scientific, mark, Shape::Scientific));
        // Three significant digits, half a unit of the last one (near the top of
        // the double range the shown value itself no longer reads back).
        VIANDOR_REQUIRE(!std::isnormal(value) || std::fabs(value) > 1e300 ||
                        std::fabs(ShownValue(scientific, mark) - value) <=
                            std::fabs(value) * 0.00501);
        // Whole digits of huge values would not fit any field; results never reach them.
        if (std::fabs(value) < 1e50) {
            const std::string fixed =
                viandor::FormatNumber(value, viandor::NumberPattern::Fixed, mark);
            VIANDOR_REQUIRE(HasShape(fixed, mark, Shape::Fixed));
            VIANDOR_REQUIRE(std::fabs(ShownValue(fixed, mark) - value) <=
                            0.005 + std::fabs(value) * 1e-15);
            VIANDOR_REQUIRE(Same(viandor::ReadNumber(fixed), ShownValue(fixed, mark)));
        }
        // A result typed back reads as it is shown, whichever the mark.
        // (Far from the edges of the double range, where the shown text
        // itself is read as a range error.)
        if (std::fabs(value) > 1e-300 && std::fabs(value) < 1e300)
            VIANDOR_REQUIRE(Same(viandor::ReadNumber(scientific), ShownValue(scientific, mark)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = viandor::ReadNumber(text);
    CheckRead(text, value);
    CheckWritten(value);
    return 0;
}
