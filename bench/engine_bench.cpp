// The longest searches the accepted ranges allow, each as a whole "Calcular"
// and as the bare equation evaluations that search performs; the two should
// cost about the same, since the command adds no allocation or string work
// inside its loops.

#include <benchmark/benchmark.h>

#include "engine/calculate.h"
#include "engine/flexible.h"
#include "engine/rigid.h"

namespace viandor {
namespace {

DesignSheet LongestFlexible() {
    DesignSheet sheet;
    sheet.Combo1 = "99.99 %  Zr=-3.750";
    sheet.Text2 = "0.6";
    sheet.Text3 = "4.5";
    sheet.Text4 = "4.0";
    sheet.Text5 = "1000";
    sheet.Text7 = "50000000";
    Select(sheet.Option1, 0);
    Select(sheet.Option2, 0);
    return sheet;
}

DesignSheet LongestRigid() {
    DesignSheet sheet;
    sheet.Combo1 = "99.99 %  Zr=-3.750";
    sheet.Text2 = "0.6";
    sheet.Text3 = "0.51";
    sheet.Text4 = "0.01";
    sheet.Text5 = "10";
    sheet.Text1 = "7000000";
    sheet.Text8 = "500";
    sheet.Text9 = "4.5";
    sheet.Text10 = "0.6";
    sheet.Text7 = "1000000000";
    Select(sheet.Option1, 1);
    Select(sheet.Option2, 0);
    return sheet;
}

const WarningBox NoBox = [](std::string_view, std::string_view) {};

void CalculateFlexibleLongest(benchmark::State& state) {
    DesignSheet sheet = LongestFlexible();
    for (auto _ : state) {
        Calculate(sheet, NoBox);
        benchmark::DoNotOptimize(sheet.SN);
    }
    state.counters["trials"] = sheet.Trials; // 2404
}
BENCHMARK(CalculateFlexibleLongest);

void FlexibleEquationsOfLongest(benchmark::State& state) {
    DesignSheet sheet = LongestFlexible();
    Calculate(sheet, NoBox);
    const int trials = sheet.Trials;
    for (auto _ : state) {
        double SN = 0.01;
        for (int i = 0; i < trials; ++i) {
            benchmark::DoNotOptimize(FlexibleW18(sheet, SN));
            SN = SN + 0.01;
        }
    }
    state.counters["trials"] = trials;
}
BENCHMARK(FlexibleEquationsOfLongest);

void CalculateRigidLongest(benchmark::State& state) {
    DesignSheet sheet = LongestRigid();
    for (auto _ : state) {
        Calculate(sheet, NoBox);
        benchmark::DoNotOptimize(sheet.D);
    }
    state.counters["trials"] = sheet.Trials; // 853
}
BENCHMARK(CalculateRigidLongest);

void RigidEquationsOfLongest(benchmark::State& state) {
    DesignSheet sheet = LongestRigid();
    Calculate(sheet, NoBox);
    // The search also evaluates the grid value after the stop.
    const int evaluations = sheet.Trials + 1;
    for (auto _ : state) {
        double D = 1.1798 + 0.1;
        for (int i = 0; i < evaluations; ++i) {
            benchmark::DoNotOptimize(RigidW18(sheet, D));
            D = D + 0.1;
        }
    }
    state.counters["evaluations"] = evaluations;
}
BENCHMARK(RigidEquationsOfLongest);

void OneFlexibleTraffic(benchmark::State& state) {
    DesignSheet sheet = LongestFlexible();
    Calculate(sheet, NoBox);
    double SN = 5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SN);
        benchmark::DoNotOptimize(FlexibleW18(sheet, SN));
    }
}
BENCHMARK(OneFlexibleTraffic);

void OneRigidTraffic(benchmark::State& state) {
    DesignSheet sheet = LongestRigid();
    Calculate(sheet, NoBox);
    double D = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(D);
        benchmark::DoNotOptimize(RigidW18(sheet, D));
    }
}
BENCHMARK(OneRigidTraffic);

} // namespace
} // namespace viandor
