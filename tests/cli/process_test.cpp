// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed program as a shell runs it: its exit status, its two output
// streams, the decimal mark its locale gives, and files read and written.

#include "tests/expected_texts.h"
#include "tests/worked_examples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace viandor::testing {
namespace {

namespace fs = std::filesystem;

// Runs the built program named by VIANDOR_CLI through std::system, with LC_ALL set for that one
// command. Both output streams go into files in a folder made for each test, and the files are
// then read back. The tests check the decimal mark each locale gives, the exit statuses for
// refused, misused and help runs, and a batch file designed into another file or from standard
// input.
struct ProcessRun {
    int Status;
    std::string Out, Err;
};

// Reads in binary mode, so carriage returns written by the program would survive and show up in a
// comparison.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Program : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep two runs, or two tests, from sharing a folder.
        folder = fs::temp_directory_path() /
                 ("viandor-cli-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    // Removes the folder and every file the test wrote in it.
    void TearDown() override { fs::remove_all(folder); }

    // `arguments`: as a shell reads them; `locale`: LC_ALL.
    ProcessRun Run(const std::string& arguments, const std::string& locale = "C") {
        // arguments is spliced in unquoted, so the shell splits it into words and honours the
        // quotes and redirections in it, as the standard-input test's "<" needs; only the program
        // path and the two output files are quoted here.
        const std::string command = "LC_ALL=" + locale + " '" VIANDOR_CLI "' " + arguments +
                                    " > '" + (folder / "out").string() + "' 2> '" +
                                    (folder / "err").string() + "'";
        const int status = std::system(command.c_str());
        // A program ended by a signal rather than by exiting gives status -1.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(folder / "out"),
                Slurp(folder / "err")};
    }

    fs::path folder;
};

const std::string GuideRigid = "--pavimento rigido --calcular D --R 95 --So 0.29 --PSIi 4.2 "
                               "--PSIf 2.5 --k 72 --Ec 5000000 --Sc 650 --J 3.2 --Cd 1.0 "
                               "--W18 5100000";

TEST_F(Program, WritesTheResultWithTheLocalesDecimalMark) {
    const std::pair<std::string, std::string> locales[] = {
        {"C", "10.00\n"}, {"en_US.UTF-8", "10.00\n"}, {"es_CO.UTF-8", "10,00\n"}};
    for (const auto& [locale, shown] : locales) {
        const ProcessRun run = Run(GuideRigid, locale);
        EXPECT_EQ(run.Status, 0) << locale << run.Err;
        EXPECT_EQ(run.Out, shown) << locale;
    }
    // Under es_CO the inputs are typed with commas and "rígido" with its accent, and the traffic
    // result comes back as "6,15E+06".
    const ProcessRun traffic =
        Run("--pavimento rígido --calcular W18 --R 95 --So 0,29 --PSIi 4,2 --PSIf 2,5 --k 72 "
            "--Ec 5000000 --Sc 650 --J 3,2 --Cd 1 --D 10",
            "es_CO.UTF-8");
    EXPECT_EQ(traffic.Out, "6,15E+06\n");
}

TEST_F(Program, ExitStatusSaysRefusedOrMisused) {
    // The second --Sc, 1300, is the one the run goes by, since the expected refusal is Sc's and
    // not the guide's 650.
    const ProcessRun refused = Run(GuideRigid + " --Sc 1300");
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Err, std::string(ScMessage) + "\n");
    EXPECT_EQ(refused.Out, "");
    // --pavimento with no value after it is misuse, status 2.
    const ProcessRun misused = Run("--R 95 --pavimento");
    EXPECT_EQ(misused.Status, 2);
    EXPECT_EQ(misused.Out, "");
    EXPECT_NE(misused.Err, "");
    const ProcessRun help = Run("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Out.starts_with("Uso: viandor-cli")) << help.Out;
}

TEST_F(Program, DesignsAFileIntoAnotherAndFromStandardInput) {
    std::ofstream(folder / "secciones.csv", std::ios::binary)
        << "seccion;pavimento;calcular;R;So;PSIi;PSIf;Mr;k;Ec;Sc;J;Cd;W18\r\n"
           "A;flexible;SN;95;0,35;4,2;2,3;5000;;;;;;5000000\r\n"
           "B;rigido;D;95;0,29;4,2;2,5;;72;5000000;650;3,2;1,0;5100000\r\n"
           "C;rigido;D;95;0,29;4,2;2,5;;900;5000000;650;3,2;1,0;5100000\r\n";
    const std::string expected =
        std::string("sección;pavimento;calcular;R;So;PSIi;PSIf;Mr;k;Ec;Sc;J;Cd;W18;resultado;"
                    "observación;rechazo\n"
                    "A;flexible;SN;95;0,35;4,2;2,3;5000;;;;;;5000000;4,98;;\n"
                    "B;rigido;D;95;0,29;4,2;2,5;;72;5000000;650;3,2;1,0;5100000;10,00;;\n"
                    "C;rigido;D;95;0,29;4,2;2,5;;900;5000000;650;3,2;1,0;5100000;;;") +
        KMessage + "\n";
    const ProcessRun toFile = Run("--lote '" + (folder / "secciones.csv").string() +
                                      "' --salida '" + (folder / "resultados.csv").string() + "'",
                                  "es_CO.UTF-8");
    // Row C, with a k of 900, is refused, which makes the status 1 while A and B are still
    // designed; with --salida nothing reaches standard output.
    EXPECT_EQ(toFile.Status, 1);
    EXPECT_EQ(toFile.Out, "");
    EXPECT_EQ(Slurp(folder / "resultados.csv"), expected);
    const ProcessRun piped =
        Run("--lote - < '" + (folder / "secciones.csv").string() + "'", "es_CO.UTF-8");
    EXPECT_EQ(piped.Status, 1);
    EXPECT_EQ(piped.Out, expected);
}

} // namespace
} // namespace viandor::testing
