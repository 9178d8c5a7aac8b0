// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace viandor {

std::optional<double> LookupReliability(std::string_view label) {
    for (const ReliabilityRow& row : ReliabilityTable) {
        if (row.Label == label)
            return row.Zr;
    }
    return std::nullopt;
}

namespace {

bool IsDropped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a field's text holds once the blanks are gone and the number's own
// characters are picked out; from_chars then sees only these.
struct NumberText {
    bool Negative = false;
    std::string Mantissa; // digits with at most one '.', at least one digit
    std::string Exponent; // digits only, possibly empty
    bool NegativeExponent = false;
};

std::optional<NumberText> Scan(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (!IsDropped(c))
            s.push_back(c);
    }

    NumberText n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.Negative = s[i++] == '-';

    bool point = false;
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        n.Mantissa.push_back(s[i]);
    }
    if (!digits)
        return std::nullopt;

    // The exponent counts only when its letter is followed by digits.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negative = s[j++] == '-';
        std::size_t start = j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
        if (j > start) {
            n.Exponent = s.substr(start, j - start);
            n.NegativeExponent = negative;
        }
    }
    return n;
}

// Decimal order of magnitude of a number from_chars found out of range:
// positive means too large, otherwise too small. Saturates, never overflows.
long long Order(const NumberText& n) {
    constexpr long long limit = 1'000'000'000;
    long long exponent = 0;
    for (char c : n.Exponent) {
        exponent = std::min(limit, exponent * 10 + (c - '0'));
    }
    if (n.NegativeExponent)
        exponent = -exponent;

    long long order = 0;
    bool seenNonZero = false;
    bool afterPoint = false;
    for (char c : n.Mantissa) {
        if (c == '.') {
            afterPoint = true;
            if (seenNonZero)
                break;
        } else if (!seenNonZero && c == '0') {
            if (afterPoint)
                --order;
        } else if (!seenNonZero) {
            seenNonZero = true;
            if (afterPoint)
                break;
            order = 1;
        } else {
            order = std::min(limit, order + 1);
        }
    }
    return order + exponent;
}

} // namespace

double ReadNumber(std::string_view text) {
    const std::optional<NumberText> n = Scan(text);
    if (!n)
        return 0.0;

    std::string chars = n->Mantissa;
    if (!n->Exponent.empty()) {
        chars += n->NegativeExponent ? "e-" : "e";
        chars += n->Exponent;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(chars.data(), chars.data() + chars.size(), value,
                                              std::chars_format::general);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        value = Order(*n) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return n->Negative ? -value : value;
}

std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalMark) {
    char buffer[64];
    const auto format = pattern == NumberPattern::Scientific ? std::chars_format::scientific
                                                             : std::chars_format::fixed;
    // Fixed notation of a huge value would not fit the buffer; such a value
    // falls back to scientific rather than fail.
    std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value, format, 2);
    if (written.ec != std::errc{}) {
        written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 2);
    }
    const char* end = written.ptr;

    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer) + decimalMark.size());
    for (const char* p = buffer; p != end; ++p) {
        if (*p == '.') {
            text += decimalMark;
        } else if (*p == 'e') {
            text += 'E';
        } else {
            text += *p;
        }
    }
    return text;
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

double IntegerPart(double x) { return std::floor(x); }

} // namespace viandor
