// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// viandor-cli's command line run in the test's own process, and the worked
// examples as its options and as a file's rows.

#include "cli/command_line.h"
#include "tests/worked_examples.h"

#include <sstream>
#include <string>
#include <vector>

namespace viandor::testing {

struct CliRun {
    int Status;
    std::string Out, Err;
};

// A record made at a fixed time, so that two of them can be compared.
inline constexpr const char* FixedDate = "1 de enero de 2027, 08:00";

inline CliRun RunCli(const std::vector<std::string>& arguments, std::string decimalMark = ".") {
    std::ostringstream out, err;
    const cli::Terminal terminal{out, err, std::move(decimalMark), [] { return FixedDate; }};
    const int status = cli::RunCommandLine(arguments, terminal);
    return {status, out.str(), err.str()};
}

// "95" of "95 %  Zr=-1.645": the level as its percentage.
inline std::string PercentOf(const std::string& label) { return label.substr(0, label.find(' ')); }

// Each input of `example` by its symbol, in the order a file's columns have
// them: the design run's, or the traffic run's.
inline std::vector<std::pair<std::string, std::string>> InputsOf(const WorkedExample& example,
                                                                 bool traffic) {
    std::vector<std::pair<std::string, std::string>> inputs{
        {"pavimento", example.Rigid ? "rigido" : "flexible"},
        {"calcular", traffic         ? "W18"
                     : example.Rigid ? "D"
                                     : "SN"},
        {"R", PercentOf(example.Common.Reliability)},
        {"So", example.Common.So},
        {"PSIi", example.Common.PSIi},
        {"PSIf", example.Common.PSIf}};
    if (example.Rigid)
        inputs.insert(inputs.end(), {{"k", example.Materials.k},
                                     {"Ec", example.Materials.Ec},
                                     {"Sc", example.Materials.Sc},
                                     {"J", example.Materials.J},
                                     {"Cd", example.Materials.Cd}});
    else
        inputs.emplace_back("Mr", example.Mr);
    if (traffic)
        inputs.emplace_back(example.Rigid ? "D" : "SN", example.Slab);
    else
        inputs.emplace_back("W18", example.W18);
    return inputs;
}

inline std::vector<std::string> OptionsOf(const WorkedExample& example, bool traffic) {
    std::vector<std::string> options;
    for (const auto& [name, value] : InputsOf(example, traffic)) {
        options.push_back("--" + name);
        options.push_back(value);
    }
    return options;
}

// The same with a decimal comma in every value, as typed under es_CO.
inline std::string WithComma(std::string text) {
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

} // namespace viandor::testing
