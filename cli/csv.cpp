// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/csv.h"

namespace viandor::cli {
namespace {

// sbumpc returns a non-negative int for every byte, so a 0xFF byte is never mistaken for this end
// value.
constexpr int End = std::char_traits<char>::eof();

} // namespace

// Reads byte by byte from the stream buffer. A quote opens a quoted field only at the field's
// start; elsewhere it is kept as a literal. With ';', the line a;"x;y";"say ""hi""" gives a, x;y
// and say "hi".
bool CsvReader::Next(std::vector<std::string>& fields) {
    fields.assign(1, {});
    recordLine = line;
    bool quoted = false, any = false;
    for (int c = in.sbumpc(); c != End; c = in.sbumpc()) {
        any = true;
        if (quoted) {
            if (c == '"') {
                if (in.sgetc() == '"')
                    fields.back() += char(in.sbumpc());
                else
                    quoted = false;
            } else {
                // Breaks inside quotes are counted too, so later records still report their true
                // line.
                if (c == '\n')
                    ++line;
                fields.back() += char(c);
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == delimiter) {
            fields.emplace_back();
        } else if (c == '\n' || c == '\r') {
            // CR LF, a lone CR and LF each end a record.
            if (c == '\r' && in.sgetc() == '\n')
                in.sbumpc();
            ++line;
            if (fields.size() == 1 && fields[0].empty() && !quoted) {
                // An empty line: no record.
                recordLine = line;
                any = false;
                continue;
            }
            return true;
        } else {
            fields.back() += char(c);
        }
    }
    // At the end of the input a last record without a line end is still returned. After trailing
    // blank lines `any` is false, so the call reports the end.
    return any;
}

// Each quote toggles the quoted state, so seccion;"R" gives ';' while a,"b;c" gives ','.
char DelimiterOf(std::string_view header) {
    bool quoted = false;
    for (char c : header) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ';' && !quoted)
            return ';';
    }
    return ',';
}

std::string CsvRecord(const std::vector<std::string>& fields, char delimiter) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += delimiter;
        const std::string& field = fields[i];
        // Quoting on exactly these characters lets Next read each field back as it was written; an
        // empty field stays empty.
        if (field.find_first_of(std::string{delimiter, '"', '\n', '\r'}) == std::string::npos) {
            record += field;
            continue;
        }
        record += '"';
        for (char c : field)
            record += c == '"' ? std::string("\"\"") : std::string(1, c);
        record += '"';
    }
    return record + "\n";
}

} // namespace viandor::cli
