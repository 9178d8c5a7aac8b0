// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/numbers.h"
#include "engine/reliability.h"
#include "read_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace viandor {
namespace {

// Each row's label and Zr must match by position and by exact double equality, and looking up the
// row's own label must give back that same Zr, so the table's order and its lookup key are checked
// together.
TEST(ReliabilityTable, HoldsTheEighteenLevelsInListOrder) {
    const struct {
        const char* Label;
        double Zr;
    } expected[] = {
        {"50 %  Zr=-0.000", 0.000},  {"60 %  Zr=-0.253", -0.253},   {"70 %  Zr=-0.524", -0.524},
        {"75 %  Zr=-0.674", -0.674}, {"80 %  Zr=-0.841", -0.841},   {"85 %  Zr=-1.037", -1.037},
        {"90 %  Zr=-1.282", -1.282}, {"91 %  Zr=-1.340", -1.340},   {"92 %  Zr=-1.405", -1.405},
        {"93 %  Zr=-1.476", -1.476}, {"94 %  Zr=-1.555", -1.555},   {"95 %  Zr=-1.645", -1.645},
        {"96 %  Zr=-1.751", -1.751}, {"97 %  Zr=-1.881", -1.881},   {"98 %  Zr=-2.054", -2.054},
        {"99 %  Zr=-2.327", -2.327}, {"99.9 %  Zr=-3.090", -3.090}, {"99.99 %  Zr=-3.750", -3.750},
    };
    // ASSERT rather than EXPECT, because a size mismatch would let the loop index past the end of
    // `expected`.
    ASSERT_EQ(std::size(expected), ReliabilityTable.size());
    for (std::size_t i = 0; i < ReliabilityTable.size(); ++i) {
        EXPECT_EQ(ReliabilityTable[i].Label, expected[i].Label) << i;
        EXPECT_EQ(ReliabilityTable[i].Zr, expected[i].Zr) << i;
        EXPECT_EQ(LookupReliability(expected[i].Label), expected[i].Zr) << i;
    }
}

TEST(ReliabilityTable, LookupIsExact) {
    EXPECT_EQ(LookupReliability("90 %  Zr=-1.282"), -1.282);
    EXPECT_EQ(LookupReliability("50 %  Zr=-0.000"), 0.0);
    // Lookup matches the whole label byte for byte: one space instead of two, a leading or
    // trailing blank, a lowercase "zr", a heading text or an empty string all give an empty
    // optional.
    for (const char* text : {"90 % Zr=-1.282", " 90 %  Zr=-1.282", "90 %  Zr=-1.282 ",
                             "90 %  zr=-1.282", "Reliability (R)", ""}) {
        EXPECT_FALSE(LookupReliability(text).has_value()) << '"' << text << '"';
    }
}

using testing::ReadCase;

class ReadNumberTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTable, ReadsTheNumberAtTheStart) {
    const ReadCase& c = GetParam();
    const double value = ReadNumber(c.Text);
    EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is compared on its own; cases such
    // as "-0" and "-1e-999" must read as negative zero.
    EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << '"' << c.Text << '"';
}

// The same shared cases from ReadCases are run here under the default C locale.
INSTANTIATE_TEST_SUITE_P(FieldTexts, ReadNumberTable, ::testing::ValuesIn(testing::ReadCases()));

constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(ReadNumber, LongTexts) {
    // Ten thousand nines overflow to infinity rather than failing, and a 1 after ten thousand
    // zeros underflows to 0. Long runs of leading zeros or blanks do not stop the read, and
    // trailing junk only ends the number.
    EXPECT_EQ(ReadNumber(std::string(10000, '9')), Inf);
    EXPECT_EQ(ReadNumber("0." + std::string(10000, '0') + "1"), 0.0);
    EXPECT_EQ(ReadNumber(std::string(10000, '0') + "12"), 12.0);
    EXPECT_EQ(ReadNumber("3" + std::string(10000, 'x')), 3.0);
    EXPECT_EQ(ReadNumber(std::string(10000, ' ') + "7"), 7.0);
}

// One formatting expectation: the value, the pattern to apply and the exact text that must come
// out.
struct FormatCase {
    double Value;
    NumberPattern Pattern;
    std::string Text;
};

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, WritesThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.Value, c.Pattern), c.Text);
}

// Scientific keeps two decimals in the mantissa, so 9.999e9 rounds to 10.00 and carries to
// 1.00E+10; exponents need at least two digits and take three when needed. Fixed always keeps two
// decimals, so 0.004 gives "0.00". Plain at 2.5e20 switches to exponent form.
INSTANTIATE_TEST_SUITE_P(
    Results, FormatNumberTable,
    ::testing::Values(FormatCase{5178378.14, NumberPattern::Scientific, "5.18E+06"},
                      FormatCase{50000, NumberPattern::Scientific, "5.00E+04"},
                      FormatCase{0.000123, NumberPattern::Scientific, "1.23E-04"},
                      FormatCase{0.17091, NumberPattern::Scientific, "1.71E-01"},
                      FormatCase{9.999e9, NumberPattern::Scientific, "1.00E+10"},
                      FormatCase{1e100, NumberPattern::Scientific, "1.00E+100"},
                      FormatCase{2.5e-300, NumberPattern::Scientific, "2.50E-300"},
                      FormatCase{4.98, NumberPattern::Fixed, "4.98"},
                      FormatCase{10, NumberPattern::Fixed, "10.00"},
                      FormatCase{7.5, NumberPattern::Fixed, "7.50"},
                      FormatCase{0.76000000000000045, NumberPattern::Fixed, "0.76"},
                      FormatCase{24.040000000000958, NumberPattern::Fixed, "24.04"},
                      FormatCase{0.004, NumberPattern::Fixed, "0.00"},
                      FormatCase{12345678.9, NumberPattern::Fixed, "12345678.90"},
                      // A value as a field's text held it: no digit the text lacked,
                      // none of a double's last bits, no grouping.
                      FormatCase{5000000, NumberPattern::Plain, "5000000"},
                      FormatCase{0.29, NumberPattern::Plain, "0.29"},
                      FormatCase{4.2 - 2.5, NumberPattern::Plain, "1.7"},
                      FormatCase{-1.645, NumberPattern::Plain, "-1.645"},
                      FormatCase{5178378.14, NumberPattern::Plain, "5178378.14"},
                      FormatCase{0, NumberPattern::Plain, "0"},
                      FormatCase{2.5e20, NumberPattern::Plain, "2.5E+20"}));

// The third argument replaces the point as the decimal mark and is inserted whole, so a two-byte
// UTF-8 mark lands between "1" and "25" intact.
TEST(FormatNumber, WritesTheRegionalMark) {
    EXPECT_EQ(FormatNumber(5178378.14, NumberPattern::Scientific, ","), "5,18E+06");
    EXPECT_EQ(FormatNumber(86.5, NumberPattern::Fixed, ","), "86,50");
    EXPECT_EQ(FormatNumber(3.2, NumberPattern::Plain, ","), "3,2");
    // A mark of more than one byte, as some regions use.
    EXPECT_EQ(FormatNumber(1.25e-3, NumberPattern::Scientific, "\xD9\xAB"), "1\xD9\xAB"
                                                                            "25E-03");
}

// The number a shown result stands for, from its own characters: its digits
// as a whole number, scaled by an exact power of ten in one correctly rounded
// operation, which gives the double nearest to the written decimal.
double ShownValue(const std::string& text) {
    double digits = 0;
    int exponent = -2; // two decimals in both patterns
    std::size_t i = 0;
    // Every character before 'E' that is a digit is added to the whole number, and the mark is
    // skipped whichever it is. For example, "5.18E+06" gives 518, and "86,50" gives 8650.
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = digits * 10 + (text[i] - '0');
    }
    // stoi reads a signed exponent such as "+06" or "-04". For "5.18E+06" the exponent becomes -2
    // + 6 = 4, giving 518 × 1e4 = 5180000; for "86,50" it stays -2, giving 8650 / 100 = 86.5.
    if (i < text.size())
        exponent += std::stoi(text.substr(i + 1));
    const double scale = std::pow(10.0, std::abs(exponent)); // exact up to 1e22
    return exponent < 0 ? digits / scale : digits * scale;
}

// Text the formatter writes, with either mark, must read back through ReadNumber as the double
// nearest the decimal it shows. This way a result copied into a field means exactly what was
// displayed.
TEST(FormatNumber, EveryResultTypedBackReadsAsShown) {
    for (const char* mark : {".", ","}) {
        for (int exponent = -3; exponent <= 12; ++exponent) {
            // 1.005, 9.994 and 9.996 sit next to two-decimal rounding boundaries. For example,
            // 9.996 is shown as "10.00" in fixed form and carries into the next power in
            // scientific form.
            for (double mantissa : {1.0, 1.005, 2.5, 4.98, 5.1783, 9.994, 9.996}) {
                const double value = mantissa * std::pow(10.0, exponent);
                for (NumberPattern pattern : {NumberPattern::Scientific, NumberPattern::Fixed}) {
                    if (pattern == NumberPattern::Fixed && exponent > 6)
                        continue; // beyond any SN or D, and beyond exact whole digits
                    const std::string shown = FormatNumber(value, pattern, mark);
                    EXPECT_EQ(ReadNumber(shown), ShownValue(shown)) << shown;
                }
            }
        }
    }
}

TEST(Log10, IsTheQuotientOfNaturalLogarithms) {
    // The quotient falls one bit short of 3 here, where a native base-10
    // logarithm is exact; the searches' stopping trials depend on such bits.
    EXPECT_EQ(Log10(1000.0), 2.9999999999999996);
    EXPECT_EQ(Log10(1000.0), std::nextafter(3.0, 0.0));
    EXPECT_EQ(Log10(10.0), 1.0);
    EXPECT_EQ(Log10(1.0), 0.0);
}

// This is a floor, not a truncation toward zero: -0.5 gives -1, not 0.
TEST(IntegerPart, IsTheFloor) {
    EXPECT_EQ(IntegerPart(5031356.9), 5031356.0);
    EXPECT_EQ(IntegerPart(-0.5), -1.0);
    EXPECT_EQ(IntegerPart(9.0), 9.0);
}

} // namespace
} // namespace viandor
