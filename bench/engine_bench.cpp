// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest searches the accepted ranges allow, each as a whole "Calcular"
// and as the bare equation evaluations that search performs; the two should
// cost about the same, since the command adds no allocation or string work
// inside its loops.

#include "engine/calculate.h"
#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/rigid.h"
#include "tests/engine/sheets.h"

#include <benchmark/benchmark.h>

namespace viandor {
namespace {

using testing::LongestFlexible;
using testing::LongestRigid;

const WarningBox NoBox = [](std::string_view, std::string_view) {};

// The whole command, as the "Calcular" button runs it.
void CalculateLongest(benchmark::State& state, const testing::WorkedExample& example) {
    DesignSheet sheet = testing::ExampleSheet(example, false);
    for (auto _ : state) {
        Calculate(sheet, NoBox);
        benchmark::DoNotOptimize(sheet.W);
    }
    state.counters["trials"] = sheet.Trials;
}
BENCHMARK_CAPTURE(CalculateLongest, Flexible, LongestFlexible);
BENCHMARK_CAPTURE(CalculateLongest, Rigid, LongestRigid);

void FlexibleEquationsOfLongest(benchmark::State& state) {
    const FlexibleValues values = testing::FlexibleValuesOf(LongestFlexible);
    const int trials = FlexibleSN(values, ReadNumber(LongestFlexible.W18)).Trials;
    for (auto _ : state) {
        double SN = 0.01;
        for (int i = 0; i < trials; ++i) {
            benchmark::DoNotOptimize(FlexibleW18(values, SN));
            SN = SN + 0.01;
        }
    }
    state.counters["trials"] = trials;
}
BENCHMARK(FlexibleEquationsOfLongest);

void RigidEquationsOfLongest(benchmark::State& state) {
    const RigidValues values = testing::RigidValuesOf(LongestRigid);
    // The search also evaluates the grid value after the stop.
    const int evaluations = RigidD(values, ReadNumber(LongestRigid.W18)).Trials + 1;
    const double start = RigidSearchStart(values);
    for (auto _ : state) {
        double D = start + 0.1;
        for (int i = 0; i < evaluations; ++i) {
            benchmark::DoNotOptimize(RigidW18(values, D));
            D = D + 0.1;
        }
    }
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(RigidEquationsOfLongest);

void OneFlexibleTraffic(benchmark::State& state) {
    const FlexibleValues values = testing::FlexibleValuesOf(LongestFlexible);
    double SN = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SN);
        benchmark::DoNotOptimize(FlexibleW18(values, SN));
    }
}
BENCHMARK(OneFlexibleTraffic);

void OneRigidTraffic(benchmark::State& state) {
    const RigidValues values = testing::RigidValuesOf(LongestRigid);
    double D = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(D);
        benchmark::DoNotOptimize(RigidW18(values, D));
    }
}
BENCHMARK(OneRigidTraffic);

} // namespace
} // namespace viandor
