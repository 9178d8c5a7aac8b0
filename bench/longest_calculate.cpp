// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The longest "Calcular" of each pavement, timed with the standard clock
// alone, so that the same program runs natively and as WebAssembly under
// node (bench/web prints the two side by side). Prints, per pavement, the
// time per calculation in microseconds of the quickest of several rounds:
// on a shared machine the other rounds measure the neighbours too.

#include "engine/calculate.h"
#include "tests/engine/sheets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace viandor;

double MicrosecondsPerCalculate(const testing::WorkedExample& example) {
    const WarningBox noBox = [](std::string_view, std::string_view) {};
    DesignSheet sheet = testing::ExampleSheet(example, false);
    constexpr int Rounds = 31, PerRound = 200;
    std::vector<double> rounds;
    double sink = 0;
    // Warm up first: node compiles WebAssembly quickly at first and
    // optimises the hot code a moment later.
    for (int i = 0; i < 20 * PerRound; ++i) {
        Calculate(sheet, noBox);
        sink += sheet.W;
    }
    for (int r = 0; r < Rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < PerRound; ++i) {
            Calculate(sheet, noBox);
            sink += sheet.W;
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / PerRound);
    }
    if (sink == 0)
        std::puts("(no traffic computed)");
    return *std::min_element(rounds.begin(), rounds.end());
}

} // namespace

int main() {
    std::printf("flexible %.2f\n", MicrosecondsPerCalculate(testing::LongestFlexible));
    std::printf("rigid %.2f\n", MicrosecondsPerCalculate(testing::LongestRigid));
    return 0;
}
