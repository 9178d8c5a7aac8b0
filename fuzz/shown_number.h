// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a result text must look under the two display patterns, and the value
// it shows, written independently of the engine so the fuzzers can judge it.

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace viandor::fuzz {

enum class Shape { Scientific, Fixed };

// The text with the regional mark put back to ".", if the mark occurs exactly
// once; nothing otherwise.
inline std::optional<std::string> WithPoint(std::string_view text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (mark.empty() || at == std::string_view::npos ||
        text.find(mark, at + mark.size()) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string s(text.substr(0, at));
    s += '.';
    s += text.substr(at + mark.size());
    return s;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "0.00E+00": optional minus, one digit, the mark, two digits, "E", a sign and
// at least two exponent digits. "0.00": optional minus, one or more digits, the
// mark and exactly two digits.
inline bool HasShape(std::string_view text, std::string_view mark, Shape shape) {
    const std::optional<std::string> s = WithPoint(text, mark);
    if (!s)
        return false;
    std::size_t i = 0;
    if (i < s->size() && (*s)[i] == '-')
        ++i;
    const std::size_t intStart = i;
    while (i < s->size() && IsDigit((*s)[i]))
        ++i;
    const std::size_t intDigits = i - intStart;
    if (shape == Shape::Scientific ? intDigits != 1 : intDigits < 1)
        return false;
    if (i + 3 > s->size() || (*s)[i] != '.' || !IsDigit((*s)[i + 1]) || !IsDigit((*s)[i + 2])) {
        return false;
    }
    i += 3;
    if (shape == Shape::Fixed)
        return i == s->size();
    if (i + 2 > s->size() || (*s)[i] != 'E' || ((*s)[i + 1] != '+' && (*s)[i + 1] != '-')) {
        return false;
    }
    i += 2;
    const std::size_t expStart = i;
    while (i < s->size() && IsDigit((*s)[i]))
        ++i;
    return i == s->size() && i - expStart >= 2;
}

// The value a text of either shape shows.
inline double ShownValue(std::string_view text, std::string_view mark) {
    std::string s = WithPoint(text, mark).value_or(std::string(text));
    double value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

} // namespace viandor::fuzz
