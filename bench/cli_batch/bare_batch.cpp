// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for viandor-cli --lote: the same file's designs run through
// the engine alone, with nothing a face does. The file is the benchmark's
// own (bench/cli-batch writes it): comma-separated, no quotes, its columns
// in a fixed order, so each row is split and put on a sheet directly.
//   bare_batch FILE.csv

#include "engine/calculate.h"
#include "engine/design_sheet.h"
#include "engine/numbers.h"
#include "engine/reliability.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace viandor;

// seccion,pavimento,calcular,R,So,PSIi,PSIf,Mr,k,Ec,Sc,J,Cd,W18,SN,D
enum Column { Section, Pavement, Asked, R, So, PSIi, PSIf, Mr, k, Ec, Sc, J, Cd, W18, SN, D };

std::string LabelOf(const std::string& percent) {
    const double value = ReadNumber(percent);
    for (const ReliabilityRow& row : ReliabilityTable)
        if (row.Percent == value)
            return std::string(row.Label);
    return percent;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: bare_batch FILE.csv\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string line, refusal;
    std::vector<std::string> cells;
    std::getline(in, line); // the header
    std::string out;
    int refused = 0;
    const WarningBox box = [&](std::string_view text, std::string_view) { refusal = text; };
    while (std::getline(in, line)) {
        cells.assign(1, {});
        for (char c : line)
            if (c == ',')
                cells.emplace_back();
            else
                cells.back() += c;
        cells.resize(D + 1);
        DesignSheet sheet;
        const bool rigid = cells[Pavement] != "flexible";
        const bool traffic = cells[Asked] == "W18";
        sheet.Pavement = rigid ? PavementType::Rigid : PavementType::Flexible;
        sheet.Analysis = traffic ? AnalysisType::Traffic : AnalysisType::Design;
        SheetTexts& texts = sheet.Texts;
        texts.Reliability = LabelOf(cells[R]);
        texts.So = cells[So];
        texts.PSIi = cells[PSIi];
        texts.PSIf = cells[PSIf];
        texts.Subgrade = rigid ? cells[k] : cells[Mr];
        texts.Ec = cells[Ec];
        texts.Sc = cells[Sc];
        texts.J = cells[J];
        texts.Cd = cells[Cd];
        texts.AnalysisInput = traffic ? cells[rigid ? D : SN] : cells[W18];
        refusal.clear();
        Calculate(sheet, box);
        refused += !refusal.empty();
        out = cells[Section] + "," + (refusal.empty() ? sheet.Texts.Result : "") + "," +
              sheet.Texts.Observation + "," + refusal + "\n";
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return refused > 0 ? 1 : 0;
}
