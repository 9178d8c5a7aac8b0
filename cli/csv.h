// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Comma- or semicolon-separated rows as spreadsheets write them: a field in
// double quotes may hold the delimiter, a line break or a doubled quote; a
// line ends with LF or CR LF. Read one record at a time, so a file of any
// length takes the memory of its longest row.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::cli {

class CsvReader {
public:
    // `firstLine`: the line of the input it starts on.
    CsvReader(std::istream& in, char delimiter, long firstLine = 1)
        : in(*in.rdbuf()), delimiter(delimiter), line(firstLine) {}

    // The next record's fields, passing over empty lines; false at the end.
    bool Next(std::vector<std::string>& fields);

    // The line of the input the last record began on, from 1.
    long Line() const { return recordLine; }

private:
    std::streambuf& in;
    char delimiter;
    long line, recordLine = 0;
};

// A header's delimiter: ";" where it holds one outside quotes (the header
// names columns, so no decimal comma is among them), else ",".
char DelimiterOf(std::string_view header);

// One record, with its line end: a field is quoted where it holds the
// delimiter, a quote or a line break.
std::string CsvRecord(const std::vector<std::string>& fields, char delimiter);

} // namespace viandor::cli
