// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The terms each equation sums, held against the guide's equations worked out
// here, and the grid values a design search stopped between, held against the
// search's own running sum of steps.

#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/rigid.h"
#include "sheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace viandor {
namespace {

using testing::FlexibleExample;
using testing::RigidExample;
using testing::WorkedExample;

// Far below the fourth decimal a record shows, far above the last bit that
// separates the native log10 from the quotient of natural logarithms.
constexpr double Close = 1e-12;

// The places a record shows the terms at: a typed slab, and where the
// example's design search stopped and the grid value it rose from.
using Places = std::vector<std::pair<std::string, double>>;

TEST(FlexibleTermsAt, AreTheGuidesTermsAndSumToTheExponentAsWritten) {
    const FlexibleValues v = testing::FlexibleValuesOf(FlexibleExample);
    const FlexibleSearch search = FlexibleSN(v, ReadNumber(FlexibleExample.W18));
    ASSERT_TRUE(search.Before);
    const Places places{{"SN typed", ReadNumber(FlexibleExample.Slab)},
                        {"search stop", search.SN},
                        {"grid value before", *search.Before}};
    for (const auto& [where, SN] : places) {
        SCOPED_TRACE(where);
        const FlexibleTerms t = FlexibleTermsAt(v, SN);
        EXPECT_NEAR(t.ZrSo.Net(), v.Zr * v.So, Close);
        EXPECT_NEAR(t.Structure.Net(), 9.36 * std::log10(SN + 1) - 0.20, Close);
        EXPECT_NEAR(t.Serviceability.Net(),
                    std::log10((v.PSIi - v.PSIf) / 2.7) / (0.40 + 1094 / std::pow(SN + 1, 5.19)),
                    Close);
        EXPECT_NEAR(t.Subgrade.Net(), 2.32 * std::log10(v.Mr) - 8.07, Close);

        // The exponent is the terms added left to right, to the bit...
        EXPECT_EQ(t.ZrSo.Minus, 0);
        EXPECT_EQ(t.Serviceability.Minus, 0);
        EXPECT_EQ(t.Exponent, t.ZrSo.Value + t.Structure.Value - t.Structure.Minus +
                                  t.Serviceability.Value + t.Subgrade.Value - t.Subgrade.Minus);
        // ...which is the equation accumulated as it reads, one rounding per
        // addition, so every traffic and search result stays what it was.
        double written = v.Zr * v.So;
        written = written + 9.36 * Log10(SN + 1);
        written = written - 0.2;
        written = written + Log10((v.PSIi - v.PSIf) / 2.7) / (0.4 + 1094 / std::pow(SN + 1, 5.19));
        written = written + 2.32 * Log10(v.Mr);
        written = written - 8.07;
        EXPECT_EQ(t.Exponent, written);
        EXPECT_EQ(FlexibleW18(v, SN), std::pow(10.0, t.Exponent));
    }

    // The sums fall on either side of log10 W18: why the search stopped.
    const double target = Log10(ReadNumber(FlexibleExample.W18));
    EXPECT_LT(FlexibleTermsAt(v, *search.Before).Exponent, target);
    EXPECT_GE(FlexibleTermsAt(v, search.SN).Exponent, target);
}

TEST(RigidTermsAt, AreTheGuidesTermsAndSumToTheExponentAsWritten) {
    const RigidValues v = testing::RigidValuesOf(RigidExample);
    const RigidSearch search = RigidD(v, ReadNumber(RigidExample.W18));
    ASSERT_TRUE(search.D && search.Before);
    const double minimumSlab = 5; // where a record shows the terms of "5.00 mín."
    const Places places{{"D typed, and the rounded design", ReadNumber(RigidExample.Slab)},
                        {"search stop", search.LastD},
                        {"grid value before", *search.Before},
                        {"minimum slab", minimumSlab}};
    ASSERT_EQ(*search.D, places[0].second);
    for (const auto& [where, D] : places) {
        SCOPED_TRACE(where);
        const RigidTerms t = RigidTermsAt(v, D);
        const double D075 = std::pow(D, 0.75);
        const double Q = (v.Sc * v.Cd) * (D075 - 1.132) /
                         ((215.63 * v.J) * (D075 - 18.42 / std::pow(v.Ec / v.k, 0.25)));
        EXPECT_NEAR(t.Q, Q, Close * Q);
        EXPECT_NEAR(t.ZrSo.Net(), v.Zr * v.So, Close);
        EXPECT_NEAR(t.Thickness.Net(), 7.35 * std::log10(D + 1) - 0.06, Close);
        EXPECT_NEAR(t.Serviceability.Net(),
                    std::log10((v.PSIi - v.PSIf) / 3) / (1 + 16240000 / std::pow(D + 1, 8.46)),
                    Close);
        EXPECT_NEAR(t.Concrete.Net(), (4.22 - 0.32 * v.PSIf) * std::log10(Q), Close);

        EXPECT_EQ(t.ZrSo.Minus, 0);
        EXPECT_EQ(t.Serviceability.Minus, 0);
        EXPECT_EQ(t.Concrete.Minus, 0);
        EXPECT_EQ(t.Exponent, t.ZrSo.Value + t.Thickness.Value - t.Thickness.Minus +
                                  t.Serviceability.Value + t.Concrete.Value);
        double written = v.Zr * v.So;
        written = written + 7.35 * Log10(D + 1);
        written = written - 0.06;
        written = written + Log10((v.PSIi - v.PSIf) / 3) / (1 + 16240000 / std::pow(D + 1, 8.46));
        written = written + (4.22 - 0.32 * v.PSIf) * Log10(Q);
        EXPECT_EQ(t.Exponent, written);
        EXPECT_EQ(RigidW18(v, D), std::pow(10.0, t.Exponent));
    }

    const double target = Log10(ReadNumber(RigidExample.W18));
    EXPECT_LT(RigidTermsAt(v, *search.Before).Exponent, target);
    EXPECT_GE(RigidTermsAt(v, search.LastD).Exponent, target);
}

// Where a design search stopped, as its grid values read under "0.00": the
// stop, the grid value before it ("" for none) and, for a slab, the stop
// rounded up to the half inch.
struct StopCase {
    const char* Name;
    const WorkedExample* Example;
    std::string Stop, Before, Rounded = "";
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.Name; }

// The grid value after `trials` trials, added up step by step from the first.
double Accumulated(double first, double step, int trials) {
    double value = first;
    for (int trial = 1; trial < trials; ++trial)
        value = value + step;
    return value;
}

std::string Shown(double value) { return FormatNumber(value, NumberPattern::Fixed); }

class SearchStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(SearchStops, BetweenTheGridValueBeforeAndTheStop) {
    const StopCase& c = GetParam();
    const WorkedExample& e = *c.Example;
    const double W18 = ReadNumber(e.W18);
    double stop, first, step;
    std::optional<double> before;
    int trials;
    std::function<double(double)> traffic;
    if (e.Rigid) {
        const RigidValues v = testing::RigidValuesOf(e);
        const RigidSearch search = RigidD(v, W18);
        ASSERT_TRUE(search.D);
        EXPECT_EQ(Shown(*search.D), c.Rounded);
        std::tie(stop, before, trials) = std::tuple(search.LastD, search.Before, search.Trials);
        std::tie(first, step) = std::pair(RigidSearchStart(v) + 0.1, 0.1);
        traffic = [v](double D) { return RigidW18(v, D); };
    } else {
        const FlexibleValues v = testing::FlexibleValuesOf(e);
        const FlexibleSearch search = FlexibleSN(v, W18);
        std::tie(stop, before, trials) = std::tuple(search.SN, search.Before, search.Trials);
        std::tie(first, step) = std::pair(0.01, 0.01);
        traffic = [v](double SN) { return FlexibleW18(v, SN); };
    }
    EXPECT_EQ(trials, e.Trials);
    EXPECT_EQ(stop, Accumulated(first, step, trials));
    EXPECT_EQ(Shown(stop), c.Stop);
    EXPECT_GE(IntegerPart(traffic(stop)), IntegerPart(W18));
    ASSERT_EQ(before.has_value(), !c.Before.empty());
    if (before) {
        EXPECT_EQ(*before, Accumulated(first, step, trials - 1));
        EXPECT_EQ(Shown(*before), c.Before);
        EXPECT_LT(IntegerPart(traffic(*before)), IntegerPart(W18));
    } else if (trials > 1) {
        // Stopped where the walk down the falling branch ended: the grid
        // value before carries more, so it reaches W18 as well.
        EXPECT_GT(traffic(Accumulated(first, step, trials - 1)), traffic(stop));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SearchStops,
    ::testing::Values(StopCase{"Flexible", &FlexibleExample, "4.98", "4.97"},
                      StopCase{"ThinFlexible", &testing::ThinFlexible, "0.76", "0.75"},
                      StopCase{"LongestFlexible", &testing::LongestFlexible, "24.04", "24.03"},
                      StopCase{"Rigid", &RigidExample, "9.78", "9.68", "10.00"},
                      // Rounded to 4.00: the minimum slab is shown.
                      StopCase{"MinimumRigid", &testing::MinimumRigid, "3.78", "3.68", "4.00"},
                      StopCase{"StiffRigid", &testing::StiffRigid, "9.16", "9.06", "9.50"},
                      StopCase{"LeastTrafficRigid", &testing::LeastTrafficRigid, "3.26", "",
                               "3.50"},
                      StopCase{"FirstTrialRigid", &testing::FirstTrialRigid, "1.28", "", "1.50"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace viandor
