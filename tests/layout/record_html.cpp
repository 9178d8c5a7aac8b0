// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the copied HTML of a worked example's record, as a face copies it,
// for the spreadsheet paste test:
//   record_html EXAMPLE design|traffic MARK
// EXAMPLE names a worked example (RigidExample, FlexibleExample); MARK is
// the decimal mark the face writes with ("." or ",").

#include "engine/calculate.h"
#include "engine/modes.h"
#include "layout/design_record.h"
#include "layout/record_forms.h"
#include "tests/engine/sheets.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    using namespace viandor;
    const testing::WorkedExample* example =
        argc == 4 && std::string_view(argv[1]) == "RigidExample"      ? &testing::RigidExample
        : argc == 4 && std::string_view(argv[1]) == "FlexibleExample" ? &testing::FlexibleExample
                                                                      : nullptr;
    if (example == nullptr) {
        std::fputs("usage: record_html RigidExample|FlexibleExample design|traffic MARK\n", stderr);
        return 2;
    }
    DesignSheet sheet = testing::ExampleSheet(*example, std::string_view(argv[2]) == "traffic");
    sheet.DecimalMark = argv[3];
    PavementChosen(sheet);
    bool refused = false;
    Calculate(sheet, [&refused](std::string_view, std::string_view) { refused = true; });
    if (refused)
        return 1;
    std::fputs(
        RecordHtml(RecordOf(sheet, RecordState::Current), "14 de diciembre de 2026, 04:30").c_str(),
        stdout);
    return 0;
}
