// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <version>

// Floating-point std::from_chars and std::to_chars with a precision are not in
// every standard library (libc++ 13, emscripten's, has neither); there a
// stream in the classic locale reads and writes the same digits, rounded the
// same way, whatever the C locale says.
#if !defined(__cpp_lib_to_chars) || __cpp_lib_to_chars < 201611L
#define VIANDOR_NUMBERS_THROUGH_STREAMS 1
#include <locale>
#include <sstream>
#endif

namespace viandor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How many bytes of blank start `rest`: a blank, tab or line feed, or (in
// UTF-8) the no-break space U+00A0 and the narrow no-break space U+202F, which
// spreadsheets and word processors put between digit groups under Spanish and
// French regional settings. 0 when `rest` starts with anything else.
std::size_t BlankLength(std::string_view rest) {
    if (rest.empty())
        return 0;
    if (rest[0] == ' ' || rest[0] == '\t' || rest[0] == '\n')
        return 1;
    if (rest.starts_with("\xC2\xA0"))
        return 2;
    if (rest.starts_with("\xE2\x80\xAF"))
        return 3;
    return 0;
}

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
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t blank = BlankLength(text.substr(i));
        if (blank == 0)
            s.push_back(text[i]);
        i += std::max<std::size_t>(blank, 1);
    }

    NumberText n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.Negative = s[i++] == '-';

    // The comma is a decimal mark as much as the point: most users write
    // "4,2", and the results they see are shown with their regional mark.
    // One mark at most; a second one, of either kind, ends the number.
    bool point = false;
    bool digits = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits = true;
            n.Mantissa.push_back(s[i]);
        } else if ((s[i] == '.' || s[i] == ',') && !point) {
            point = true;
            n.Mantissa.push_back('.');
        } else {
            break;
        }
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

// Reads digits with an optional '.' and "e[-]digits", as Scan leaves them;
// false when the value lies beyond the range of a double.
bool ParseDecimal(const std::string& chars, double& value) {
#ifdef VIANDOR_NUMBERS_THROUGH_STREAMS
    std::istringstream in(chars);
    in.imbue(std::locale::classic());
    in >> value;
    // A value beyond the range of a double (too large or too small) sets
    // failbit. libc++ sets it for a subnormal value too (strtod calls its lost
    // precision a range error), yet stores the value, which is in range.
    return !in.fail() || std::fpclassify(value) == FP_SUBNORMAL;
#else
    const auto result = std::from_chars(chars.data(), chars.data() + chars.size(), value,
                                        std::chars_format::general);
    return result.ec != std::errc::result_out_of_range;
#endif
}

enum class Notation { Fixed, Scientific, Plain };

// `precision` decimals in fixed or scientific notation, or as many
// significant digits without trailing zeros (printf's "%.15g": a value as
// typed reads back the same), written with '.' and "e+NN"; false when the
// text would not fit `size` characters.
bool WriteDecimal(double value, Notation notation, int precision, char* buffer, std::size_t size,
                  std::size_t& length) {
#ifdef VIANDOR_NUMBERS_THROUGH_STREAMS
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (notation != Notation::Plain)
        out << (notation == Notation::Fixed ? std::fixed : std::scientific);
    out.precision(precision);
    out << value;
    const std::string text = out.str();
    if (text.size() > size)
        return false;
    std::copy(text.begin(), text.end(), buffer);
    length = text.size();
    return true;
#else
    const auto format = notation == Notation::Fixed        ? std::chars_format::fixed
                        : notation == Notation::Scientific ? std::chars_format::scientific
                                                           : std::chars_format::general;
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + size, value, format, precision);
    if (written.ec != std::errc{})
        return false;
    length = static_cast<std::size_t>(written.ptr - buffer);
    return true;
#endif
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
    if (!ParseDecimal(chars, value))
        value = Order(*n) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return n->Negative ? -value : value;
}

namespace {

// The written digits with `decimalMark` for the point and "E" for "e".
std::string WithMark(const char* buffer, std::size_t length, std::string_view decimalMark) {
    std::string text;
    text.reserve(length + decimalMark.size());
    for (const char* p = buffer; p != buffer + length; ++p) {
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

} // namespace

std::string FormatNumber(double value, NumberPattern pattern, std::string_view decimalMark) {
    char buffer[64];
    std::size_t length = 0;
    // Fixed notation of a huge value would not fit the buffer; such a value
    // falls back to scientific rather than fail.
    if (pattern == NumberPattern::Plain) {
        WriteDecimal(value, Notation::Plain, 15, buffer, sizeof buffer, length);
    } else if (pattern == NumberPattern::Scientific ||
               !WriteDecimal(value, Notation::Fixed, 2, buffer, sizeof buffer, length)) {
        WriteDecimal(value, Notation::Scientific, 2, buffer, sizeof buffer, length);
    }
    return WithMark(buffer, length, decimalMark);
}

std::string FormatDecimals(double value, int decimals, std::string_view decimalMark) {
    char buffer[64];
    std::size_t length = 0;
    if (!WriteDecimal(value, Notation::Fixed, decimals, buffer, sizeof buffer, length))
        WriteDecimal(value, Notation::Scientific, decimals, buffer, sizeof buffer, length);
    return WithMark(buffer, length, decimalMark);
}

double Log10(double x) { return std::log(x) / std::log(10.0); }

double IntegerPart(double x) { return std::floor(x); }

} // namespace viandor
