// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The user's manual as the tests read it: its pipe tables and the program's
// texts it quotes between angle quotes (« »).

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::testing {

struct ManualTable {
    std::vector<std::string> Header;
    std::vector<std::vector<std::string>> Rows;
};

inline std::string ReadManual() {
    std::ifstream file(VIANDOR_MANUAL);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A cell without its Markdown marks: code ticks, bold stars, angle quotes.
inline std::string Plain(std::string_view cell) {
    std::string text(cell);
    for (std::string_view mark : {"`", "**", "«", "»"}) {
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.erase(at, mark.size());
    }
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

inline std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    line.remove_prefix(1); // the leading '|'
    for (std::size_t bar; (bar = line.find('|')) != std::string_view::npos;) {
        cells.push_back(Plain(line.substr(0, bar)));
        line.remove_prefix(bar + 1);
    }
    return cells;
}

inline std::vector<ManualTable> Tables(const std::string& manual) {
    std::vector<ManualTable> tables;
    std::istringstream lines(manual);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with('|')) {
            inTable = false;
            continue;
        }
        if (!inTable) {
            tables.push_back({Cells(line), {}});
            inTable = true;
        } else if (!line.starts_with("|---")) {
            tables.back().Rows.push_back(Cells(line));
        }
    }
    return tables;
}

// Every text between « and »; a quote broken across lines reads with one
// blank where the line ended (no message of the program has two blanks in a
// row).
inline std::set<std::string> QuotedTexts(const std::string& manual) {
    std::set<std::string> quoted;
    const std::string open = "«", close = "»";
    for (std::size_t at = manual.find(open); at != std::string::npos; at = manual.find(open, at)) {
        at += open.size();
        const std::size_t end = manual.find(close, at);
        if (end == std::string::npos)
            break;
        std::string text;
        for (char c : manual.substr(at, end - at)) {
            const bool blank = c == ' ' || c == '\n';
            if (!blank)
                text += c;
            else if (!text.empty() && text.back() != ' ')
                text += ' ';
        }
        quoted.insert(text);
        at = end;
    }
    return quoted;
}

} // namespace viandor::testing
