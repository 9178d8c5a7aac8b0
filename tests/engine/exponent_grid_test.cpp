// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both equations' exponents held bit for bit over a grid of inputs against
// the equations worked out here as they are written: each term as it reads,
// then the terms accumulated left to right, one rounding per operation.
// Summing the terms in another order, or folding a term's constant into it
// before the sum, moves the last bits for many of these inputs, and with them
// the whole ESAL of some traffic.

#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/reliability.h"
#include "engine/rigid.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace viandor {
namespace {

// A double's bits (emscripten's library has no std::bit_cast).
std::uint64_t Bits(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The deviates of every third level of the list, down from its highest.
std::vector<double> Deviates() {
    std::vector<double> deviates;
    for (std::size_t row = ReliabilityTable.size(); row >= 3; row -= 3)
        deviates.push_back(ReliabilityTable[row - 1].Zr);
    return deviates;
}

// Calls `each` with every combination of one value from each axis.
template <std::size_t N, class Each>
void ForEachCombination(const std::array<std::vector<double>, N>& axes, Each each) {
    std::size_t count = 1;
    for (const std::vector<double>& axis : axes)
        count *= axis.size();
    std::array<double, N> at{};
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t rest = i;
        for (std::size_t a = 0; a < N; ++a) {
            at[a] = axes[a][rest % axes[a].size()];
            rest /= axes[a].size();
        }
        each(at);
    }
}

// Counts the inputs whose exponent differs in any bit from the one written
// out, and keeps the first of them to show.
struct Mismatches {
    int Count = 0, Checked = 0;
    std::string First;

    template <std::size_t N>
    void Hold(const std::array<double, N>& at, double exponent, double written) {
        ++Checked;
        if (Bits(exponent) == Bits(written))
            return;
        if (Count++ == 0) {
            std::ostringstream out;
            out.precision(17);
            out << "at";
            for (double value : at)
                out << " " << value;
            out << ": exponent " << exponent << ", written " << written;
            First = out.str();
        }
    }
};

// 9.36·log10(SN + 1) − 0.20 + ..., from Zr·So on, as the equation reads.
double FlexibleWritten(const FlexibleValues& v, double SN) {
    double sum = v.Zr * v.So;
    sum = sum + 9.36 * Log10(SN + 1);
    sum = sum - 0.20;
    sum = sum + Log10((v.PSIi - v.PSIf) / 2.7) / (0.40 + 1094 / std::pow(SN + 1, 5.19));
    sum = sum + 2.32 * Log10(v.Mr);
    sum = sum - 8.07;
    return sum;
}

double RigidWritten(const RigidValues& v, double D) {
    const double D075 = std::pow(D, 0.75);
    const double Q = (v.Sc * v.Cd) * (D075 - 1.132) /
                     ((215.63 * v.J) * (D075 - 18.42 / std::pow(v.Ec / v.k, 0.25)));
    double sum = v.Zr * v.So;
    sum = sum + 7.35 * Log10(D + 1);
    sum = sum - 0.06;
    sum = sum + Log10((v.PSIi - v.PSIf) / 3) / (1 + 16240000 / std::pow(D + 1, 8.46));
    sum = sum + (4.22 - 0.32 * v.PSIf) * Log10(Q);
    return sum;
}

TEST(ExponentOverAGrid, FlexibleIsTheEquationAsWrittenToTheBit) {
    // Zr, So, PSIi, PSIf, Mr, SN: 2592 inputs across the nomograph.
    const std::array<std::vector<double>, 6> axes{
        Deviates(),
        std::vector<double>{0.35, 0.45, 0.48},
        std::vector<double>{4.2, 4.6},
        std::vector<double>{2.0, 2.3, 2.5},
        std::vector<double>{3000, 5000, 38500},
        std::vector<double>{1, 2.71, 3.5, 4.5, 4.98, 6.25, 8.68, 9}};
    Mismatches mismatches;
    ForEachCombination(axes, [&](const std::array<double, 6>& at) {
        const FlexibleValues v{at[0], at[1], at[2], at[3], at[4]};
        mismatches.Hold(at, FlexibleTermsAt(v, at[5]).Exponent, FlexibleWritten(v, at[5]));
    });
    EXPECT_EQ(mismatches.Checked, 2592);
    EXPECT_EQ(mismatches.Count, 0) << mismatches.First;

    // One of the few inputs where those last bits change the whole ESAL.
    const FlexibleValues v{*LookupReliability("80 %  Zr=-0.841"), 0.48, 4.6, 2.2, 38500};
    EXPECT_EQ(IntegerPart(FlexibleW18(v, 8.68)), 116713106943.0);
}

TEST(ExponentOverAGrid, RigidIsTheEquationAsWrittenToTheBit) {
    // Zr, So, PSIi, PSIf, Ec, Sc, k, J, Cd, D: 6144 inputs, slabs from the
    // nomograph's thinnest to its thickest.
    const std::array<std::vector<double>, 10> axes{Deviates(),
                                                   std::vector<double>{0.29, 0.39},
                                                   std::vector<double>{4.2, 4.5},
                                                   std::vector<double>{2.0, 2.5},
                                                   std::vector<double>{3000000, 5000000},
                                                   std::vector<double>{650, 750},
                                                   std::vector<double>{72, 500},
                                                   std::vector<double>{2.8, 3.2},
                                                   std::vector<double>{1.0, 1.15},
                                                   std::vector<double>{5, 9.7835, 12, 14}};
    Mismatches mismatches;
    ForEachCombination(axes, [&](const std::array<double, 10>& at) {
        const RigidValues v{at[0], at[1], at[2], at[3], at[4], at[5], at[6], at[7], at[8]};
        mismatches.Hold(at, RigidTermsAt(v, at[9]).Exponent, RigidWritten(v, at[9]));
    });
    EXPECT_EQ(mismatches.Checked, 6144);
    EXPECT_EQ(mismatches.Count, 0) << mismatches.First;
}

} // namespace
} // namespace viandor
