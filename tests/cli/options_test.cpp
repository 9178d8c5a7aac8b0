// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One design from options: the guide's results and observations as the
// window shows them, in either decimal mark, the window's refusals, and the
// command lines that are not understood.

#include "layout/release.h"
#include "tests/cli/cli_fixture.h"
#include "tests/expected_texts.h"
#include "tests/worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace viandor::testing {
namespace {

// Runs viandor-cli's command line in-process through RunCli with each worked example's options,
// and checks standard output against the text the window shows, with the observation on a second
// line when there is one. The same cases are run again with every point turned into a comma and
// "," as the decimal mark. Refusal cases replace one input's value and expect exit status 1 with
// the window's message on standard error. Misuse cases expect status 2 and a pointer to --ayuda,
// and help and version answer with status 0.
struct ExampleCase {
    const char* Name;
    const WorkedExample* Example;
    bool Traffic;
    std::string Observation; // empty: none
};

const ExampleCase Examples[] = {
    {"FlexibleDesign", &FlexibleExample, false, ""},
    {"FlexibleTraffic", &FlexibleExample, true, ""},
    {"RigidDesign", &RigidExample, false, ""},
    {"RigidTraffic", &RigidExample, true, ""},
    {"ThinFlexible", &ThinFlexible, false, SNWarning},
    {"ThickRigid", &ThickRigid, false, ThicknessWarning},
    {"ThickRigidTraffic", &ThickRigid, true, RigidTrafficWarning},
    {"MinimumRigid", &MinimumRigid, false, MinimumWarning},
    {"StiffRigid", &StiffRigid, false, ""},
    {"LongestFlexible", &LongestFlexible, false, SNWarning},
    {"LongestFlexibleTraffic", &LongestFlexible, true, FlexibleTrafficWarning},
};

// Picks the text the example's window run shows: the traffic result for a traffic run, otherwise
// the design result.
std::string Shown(const ExampleCase& c) {
    return c.Traffic ? c.Example->Traffic : c.Example->Design;
}

class ThroughOptions : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ThroughOptions, PrintsTheResultAndObservationAsTheWindowShowsThem) {
    const ExampleCase& c = GetParam();
    // OptionsOf lists each input as an option name followed by its value, in the order InputsOf
    // gives them.
    const CliRun run = RunCli(OptionsOf(*c.Example, c.Traffic));
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, Shown(c) + "\n" + (c.Observation.empty() ? "" : c.Observation + "\n"));
    EXPECT_EQ(run.Err, "");
}

TEST_P(ThroughOptions, ReadsCommasAndWritesTheLocalesMark) {
    const ExampleCase& c = GetParam();
    std::vector<std::string> options = OptionsOf(*c.Example, c.Traffic);
    // Every argument goes through WithComma; option names hold no point, so only the values
    // change.
    std::ranges::transform(options, options.begin(), WithComma);
    const CliRun run = RunCli(options, ",");
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The observations and "5.00 mín." are the program's own fixed texts,
    // written with a point.
    const std::string result = Shown(c) == MinimumRigid.Design ? Shown(c) : WithComma(Shown(c));
    EXPECT_EQ(run.Out, result + "\n" + (c.Observation.empty() ? "" : c.Observation + "\n"));
}

// Each instance is named after the case's Name field rather than its index.
INSTANTIATE_TEST_SUITE_P(Guide, ThroughOptions, ::testing::ValuesIn(Examples),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Options, NameTheChoicesAsAnEngineerTypesThem) {
    // The accent, the case, "=", the window's own defaults (flexible, design)
    // and a level given as its label or with its percent sign.
    const std::vector<std::vector<std::string>> spellings{
        {"--pavimento", "rígido", "--calcular", "d"},
        {"--pavimento=Rigido", "--calcular=D"},
        {"--pavimento", "RÍGIDO"},
    };
    for (const auto& spelling : spellings) {
        std::vector<std::string> options = OptionsOf(RigidExample, false);
        // The first four entries are --pavimento, --calcular and their values, since OptionsOf
        // puts them first; each spelling replaces them. The third spelling gives no --calcular, so
        // 10.00 prints only if the default analysis, design, applies.
        options.erase(options.begin(), options.begin() + 4);
        options.insert(options.begin(), spelling.begin(), spelling.end());
        // Only the two-entry "=" spelling adds "--R=95 %", which repeats the example's own level
        // of 95 in its percent-sign form.
        if (spelling.size() == 2)
            options.push_back("--R=95 %");
        const CliRun run = RunCli(options);
        EXPECT_EQ(run.Out, "10.00\n") << spelling[0] << " " << spelling[1] << run.Err;
    }
    // The flexible run drops pavement and analysis altogether, so both defaults apply, and it
    // gives R again as the example's full label, such as "95 %  Zr=-1.645".
    std::vector<std::string> flexible = OptionsOf(FlexibleExample, false);
    flexible.erase(flexible.begin(), flexible.begin() + 4);
    flexible.insert(flexible.end(), {"--R", FlexibleExample.Common.Reliability});
    EXPECT_EQ(RunCli(flexible).Out, FlexibleExample.Design + "\n");
}

struct RefusalCase {
    const char* Name;
    const WorkedExample* Example;
    bool Traffic;
    std::string Option, Value; // replaces the example's, or is added
    std::string Message;
};

// Each case breaks one input of an accepted example and names the message the window refuses it
// with; SeveralCells gives a value holding a tab.
const RefusalCase RefusalCases[] = {
    {"NoLevel", &FlexibleExample, false, "R", "", ReliabilityMessage},
    {"LevelNotInTheList", &FlexibleExample, false, "R", "42", ReliabilityMessage},
    {"LevelWithWords", &RigidExample, false, "R", "95 por ciento", ReliabilityMessage},
    {"So", &FlexibleExample, false, "So", "0,19", SoMessage},
    {"Serviceability", &FlexibleExample, false, "PSIf", "4.0", ServiceabilityMessage},
    {"Mr", &FlexibleExample, false, "Mr", "999", MrMessage},
    {"SN", &FlexibleExample, true, "SN", "9.5", SNMessage},
    {"FlexibleW18", &FlexibleExample, false, "W18", "40000", FlexibleW18Message},
    {"k", &RigidExample, false, "k", "801", KMessage},
    {"Ec", &RigidExample, false, "Ec", "2e6", EcMessage},
    {"Sc", &RigidExample, true, "Sc", "abc", ScMessage},
    {"J", &RigidExample, false, "J", "4.6", JMessage},
    {"Cd", &RigidExample, false, "Cd", "0.5", CdMessage},
    {"D", &RigidExample, true, "D", "4.9", DMessage},
    {"RigidW18", &RigidExample, false, "W18", "2e9", RigidW18Message},
    {"OffScale", &RigidExample, false, "PSIi", "3000", OffScaleMessage},
    {"SeveralCells", &FlexibleExample, false, "So", "0.35\t0.40", SeveralCellsMessage("So")},
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayTheWindowsTextOnStandardErrorAndExitOne) {
    const RefusalCase& c = GetParam();
    std::vector<std::string> options = OptionsOf(*c.Example, c.Traffic);
    // An option already among the example's has its value, the next entry, overwritten; otherwise
    // the option and its value are appended.
    const auto at = std::ranges::find(options, "--" + c.Option);
    if (at == options.end())
        options.insert(options.end(), {"--" + c.Option, c.Value});
    else
        *std::next(at) = c.Value;
    if (c.Option == "PSIi") // far off the scale, with a loss the check accepts
        options.insert(options.end(), {"--PSIf", "2999", "--k", "10", "--So", "0.35"});
    const CliRun run = RunCli(options);
    // Status 1 means refused: nothing reaches standard output, and standard error holds only the
    // message.
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, c.Message + "\n");
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(Window, Refusals, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Options, LeftOutAreRefusedAsTheWindowRefusesAnEmptyField) {
    // Only three inputs are given. The expected refusal is the serviceability one, so the missing
    // PSIi and PSIf are taken as empty fields and theirs is the refusal reported.
    const CliRun run = RunCli({"--pavimento", "rigido", "--R", "95", "--So", "0.29"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, std::string(ServiceabilityMessage) + "\n");
}

struct MisuseCase {
    const char* Name;
    std::vector<std::string> Arguments;
    std::string Said; // part of what standard error says
};

// Each argument list is one the command line cannot understand: an unknown or valueless option, a
// stray value, a pavement or analysis that does not exist, a bad record form, --salida without
// --lote, inputs beside a file, or a file that cannot be read.
const MisuseCase MisuseCases[] = {
    {"Nothing", {}, "faltan las entradas"},
    {"UnknownOption", {"--R", "95", "--Zr", "1.645"}, "\"--Zr\""},
    {"NoValue", {"--R", "95", "--So"}, "falta el valor de \"--So\""},
    {"StrayArgument", {"--R", "95", "0.35"}, "\"0.35\""},
    {"Pavement", {"--pavimento", "asfalto", "--R", "95"}, "\"asfalto\" no es flexible ni rígido"},
    {"SlabOfAFlexible", {"--calcular", "D", "--R", "95"}, "se calcula SN o W18, no \"D\""},
    {"SNOfARigid", {"--pavimento", "rigido", "--calcular", "SN"}, "se calcula D o W18, no \"SN\""},
    {"RecordForm", {"--R", "95", "--registro", "pdf"}, "texto, tsv o html"},
    {"OutputAlone", {"--R", "95", "--salida", "x.csv"}, "--salida va con --lote"},
    {"InputsBesideAFile", {"--lote", "x.csv", "--R", "95"}, "columnas del archivo"},
    {"MissingFile", {"--lote", "/nonexistent/secciones.csv"}, "no se puede leer"},
};

class Misuse : public ::testing::TestWithParam<MisuseCase> {};

TEST_P(Misuse, SaysWhyAndExitsTwo) {
    const CliRun run = RunCli(GetParam().Arguments);
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Err.find(GetParam().Said), std::string::npos) << run.Err;
    // Every misuse message also points to --ayuda.
    EXPECT_NE(run.Err.find("--ayuda"), std::string::npos);
    EXPECT_EQ(run.Out, "");
}

INSTANTIATE_TEST_SUITE_P(CommandLine, Misuse, ::testing::ValuesIn(MisuseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Options, HelpAndVersionAnswerWhateverElseIsGiven) {
    for (const char* help : {"--ayuda", "--help"}) {
        // --R 95 comes before the help option and changes nothing: help still prints the usage
        // with status 0.
        const CliRun run = RunCli({"--R", "95", help});
        EXPECT_EQ(run.Status, 0);
        EXPECT_TRUE(run.Out.starts_with("Uso: viandor-cli")) << help;
        // Every input is named as the manual names it.
        for (const char* option : {"--pavimento", "--calcular", "--R ", "--So", "--PSIi", "--PSIf",
                                   "--Mr", "--k ", "--Ec", "--Sc", "--J", "--Cd", "--W18", "--SN",
                                   "--D ", "--registro", "--lote", "--salida"})
            EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.Status, 0);
    // The version line is the program name, then Version, then a newline.
    EXPECT_EQ(version.Out, "viandor-cli " + std::string(Version) + "\n");
}

} // namespace
} // namespace viandor::testing
