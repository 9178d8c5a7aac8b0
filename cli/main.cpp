// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// viandor-cli: the window's designs from a terminal (cli/usage.h).

#include "cli/command_line.h"

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// The decimal mark of the user's regional settings, as the desktop program
// writes results with; the C locale is then put back, so that nothing else
// reads or writes numbers by it.
std::string RegionalDecimalMark() {
    std::string mark = ".";
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && *point != '\0')
            mark = point;
    }
    std::setlocale(LC_NUMERIC, "C");
    return mark;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef _WIN32
    // The texts are UTF-8; records and batch files are written byte for byte.
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const viandor::cli::Terminal terminal{std::cout, std::cerr, RegionalDecimalMark(), {}};
    return viandor::cli::RunCommandLine(arguments, terminal);
}
