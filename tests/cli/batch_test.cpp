// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A road network from one file: every row designed on its own and written
// back in its place, in the file's delimiter, with the window's results and
// refusals; a file that is no table of designs is refused whole.

#include "cli/batch.h"
#include "cli/csv.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace viandor::testing {
namespace {

// Checks cli::RunBatch on tables held in strings. Each row is designed on its own and written back
// with three columns added: resultado, observación and rechazo. The tests also check the exit
// status, a tally of refused rows on standard error, and the refusal of malformed files as a
// whole. RunFile wires one string stream in and two out, so a test sees the status and both
// outputs as text. The header's delimiter, chosen as cli::DelimiterOf chooses it, is kept in the
// output.
struct BatchRun {
    int Status;
    std::string Out, Err;
};

// decimalMark is handed to RunBatch unchanged; the comma test passes "," and expects every result
// written with a comma, as in "10,00".
BatchRun RunFile(const std::string& file, const std::string& decimalMark = ".") {
    std::istringstream in(file);
    std::ostringstream out, err;
    const int status = cli::RunBatch(in, out, err, decimalMark);
    return {status, out.str(), err.str()};
}

// The input header spells seccion without an accent; the written header, OutHeader, names it
// sección and appends the three result columns, so each output row carries three more fields than
// its input.
const std::string Header = "seccion,pavimento,calcular,R,So,PSIi,PSIf,Mr,k,Ec,Sc,J,Cd,W18,SN,D\n";
const std::string OutHeader = "sección,pavimento,calcular,R,So,PSIi,PSIf,Mr,k,Ec,Sc,J,Cd,W18,SN,D,"
                              "resultado,observación,rechazo\n";

TEST(Batch, DesignsTheGuidesExamplesAndKeepsABadRowInItsPlace) {
    // The second row's So is out of range: it is refused where it stands,
    // with no result, not even the row before's.
    const std::string file = Header +
                             "A,flexible,SN,95,0.35,4.2,2.3,5000,,,,,,5000000,,\n"
                             "B,flexible,SN,95,0.1,4.2,2.3,5000,,,,,,5000000,,\n"
                             "C,rigido,D,95,0.29,4.2,2.5,,72,5000000,650,3.2,1.0,5100000,,\n"
                             "D,flexible,W18,95,0.35,4.2,2.3,5000,,,,,,,5,\n"
                             "E,rígido,W18,95,0.29,4.2,2.5,,72,5000000,650,3.2,1.0,,,10\n"
                             "F,flexible,SN,50,0.45,4.2,2.5,40000,,,,,,50000,,\n";
    const BatchRun run = RunFile(file);
    // One refused row among six is enough for SomeRefused; the other five are still designed and
    // written.
    EXPECT_EQ(run.Status, cli::SomeRefused);
    EXPECT_EQ(run.Out, OutHeader +
                           "A,flexible,SN,95,0.35,4.2,2.3,5000,,,,,,5000000,,,4.98,,\n"
                           "B,flexible,SN,95,0.1,4.2,2.3,5000,,,,,,5000000,,,,," +
                           SoMessage +
                           "\n"
                           "C,rigido,D,95,0.29,4.2,2.5,,72,5000000,650,3.2,1.0,5100000,,,10.00,,\n"
                           "D,flexible,W18,95,0.35,4.2,2.3,5000,,,,,,,5,,5.18E+06,,\n"
                           "E,rígido,W18,95,0.29,4.2,2.5,,72,5000000,650,3.2,1.0,,,10,6.15E+06,,\n"
                           "F,flexible,SN,50,0.45,4.2,2.5,40000,,,,,,50000,,,0.76," +
                           SNWarning + ",\n");
    // Standard error carries only the tally of refused rows against all rows, here row B alone.
    EXPECT_EQ(run.Err, "viandor-cli: 1 de 6 secciones con rechazo.\n");
}

TEST(Batch, ReadsWhatCalcWritesUnderEsCOAndAnswersInKind) {
    // Semicolons, decimal commas, the columns in an order of the file's own
    // and only those its designs need; a section name with blanks.
    const std::string file = "Seccion;pavimento;R;So;PSIi;PSIf;k;Ec;Sc;J;Cd;W18\n"
                             "K0+000 a K2+500;rigido;95;0,29;4,2;2,5;72;5000000;650;3,2;1;5100000\n"
                             "K2+500 a K4+000;rigido;99,99;0,6;4,5;4;10;7000000;500;4,5;0,6;"
                             "1000000000\n";
    // With "," as the mark, 99,99 is read as the 99.99 % level and the results come back as 10,00
    // and 70,50.
    const BatchRun run = RunFile(file, ",");
    EXPECT_EQ(run.Status, cli::AllDesigned) << run.Err;
    EXPECT_EQ(run.Out,
              std::string("sección;pavimento;R;So;PSIi;PSIf;k;Ec;Sc;J;Cd;W18;resultado;"
                          "observación;rechazo\n"
                          "K0+000 a K2+500;rigido;95;0,29;4,2;2,5;72;5000000;650;3,2;1;5100000;"
                          "10,00;;\n"
                          "K2+500 a K4+000;rigido;99,99;0,6;4,5;4;10;7000000;500;4,5;0,6;"
                          "1000000000;70,50;") +
                  ThicknessWarning + ";\n");
    EXPECT_EQ(run.Err, "");
}

TEST(Batch, QuotesAsCsvQuotesAndNumbersRowsWithoutASectionColumn) {
    // Excel's byte order mark and line ends; comma decimals quoted in a
    // comma file; no section column: the rows are numbered.
    const std::string file = "\xEF\xBB\xBFpavimento,R,So,PSIi,PSIf,Mr,W18\r\n"
                             "flexible,95,\"0,35\",4.2,2.3,5000,5000000\r\n"
                             "\r\n"
                             "flexible,\"9\"\"5\",0.35,4.2,2.3,5000,5000000\r\n";
    // The byte order mark and carriage returns are not copied out, and the blank line is not a
    // row, so the rows are numbered 1 and 2 in a prepended sección column. Quoted fields are
    // written back quoted exactly as read, and "9""5", read as 9"5, is no reliability level.
    const BatchRun run = RunFile(file);
    EXPECT_EQ(run.Status, cli::SomeRefused);
    EXPECT_EQ(run.Out, std::string("sección,pavimento,R,So,PSIi,PSIf,Mr,W18,resultado,observación,"
                                   "rechazo\n"
                                   "1,flexible,95,\"0,35\",4.2,2.3,5000,5000000,4.98,,\n"
                                   "2,flexible,\"9\"\"5\",0.35,4.2,2.3,5000,5000000,,,") +
                           ReliabilityMessage + "\n");
}

TEST(Batch, ARowOfTheWrongLengthIsRefusedWithItsLine) {
    const std::string file = "seccion,R,So,PSIi,PSIf,Mr,W18\n"
                             "\"uno,\ncon salto\",95,0.35,4.2,2.3,5000,5000000\n"
                             "dos,95,0.35,4.2,2.3,5000,5000000,sobra\n"
                             "tres,95,0.35\n"
                             "cuatro,95,0.35,4.2,2.3,5000,5000000\n";
    const BatchRun run = RunFile(file);
    EXPECT_EQ(run.Status, cli::SomeRefused);
    EXPECT_EQ(run.Out, "sección,R,So,PSIi,PSIf,Mr,W18,resultado,observación,rechazo\n"
                       "\"uno,\ncon salto\",95,0.35,4.2,2.3,5000,5000000,4.98,,\n"
                       "dos,95,0.35,4.2,2.3,5000,5000000,,,La fila de la línea 4 tiene 8 campos y "
                       "el encabezado 7.\n"
                       "tres,95,0.35,,,,,,,La fila de la línea 5 tiene 3 campos y el encabezado "
                       "7.\n"
                       "cuatro,95,0.35,4.2,2.3,5000,5000000,4.98,,\n");
    EXPECT_EQ(run.Err, "viandor-cli: 2 de 4 secciones con rechazo.\n");
}

TEST(Batch, AFileThatIsNoTableOfDesignsIsRefusedWhole) {
    const std::pair<std::string, std::string> files[] = {
        {"", "está vacío"},
        {"seccion,R,So,Zr\nA,95,0.35,-1.645\n", "columna desconocida en el encabezado: \"Zr\""},
        {"R;So;so\n95;0,35;0,40\n", "la columna \"So\" está dos veces"},
    };
    for (const auto& [file, said] : files) {
        const BatchRun run = RunFile(file);
        // A file refused whole gets NotATable and writes neither header nor rows. The third file
        // shows that So and so count as one column.
        EXPECT_EQ(run.Status, cli::NotATable) << file;
        EXPECT_EQ(run.Out, "") << file;
        EXPECT_NE(run.Err.find(said), std::string::npos) << run.Err;
    }
}

TEST(Batch, AHeaderAloneDesignsNothing) {
    // A header with no rows is no refusal: it comes back with sección prepended and the three
    // result columns appended.
    const BatchRun run = RunFile("R,So\n");
    EXPECT_EQ(run.Status, cli::AllDesigned);
    EXPECT_EQ(run.Out, "sección,R,So,resultado,observación,rechazo\n");
}

TEST(Csv, TheDelimiterIsTheHeadersSemicolonOutsideQuotes) {
    // The semicolon is chosen only when the header has one outside quotes; a quoted semicolon or a
    // single column leaves the comma.
    EXPECT_EQ(cli::DelimiterOf("seccion;R;So"), ';');
    EXPECT_EQ(cli::DelimiterOf("seccion,R,So"), ',');
    EXPECT_EQ(cli::DelimiterOf("\"a;b\",R,So"), ',');
    EXPECT_EQ(cli::DelimiterOf("R"), ',');
}

} // namespace
} // namespace viandor::testing
