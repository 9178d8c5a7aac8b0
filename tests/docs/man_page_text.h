// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A manual page as the tests read it: its sections, the tagged paragraphs
// (.TP) and bullets (.IP) in them as plain text, and the texts it quotes as
// macro arguments ("...").

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::testing {

// The roff escapes these pages use, as the reader sees them.
inline std::string Unescaped(std::string text) {
    for (const auto& [escape, plain] :
         std::vector<std::pair<std::string, std::string>>{{"\\-", "-"},
                                                          {"\\ ", " "},
                                                          {"\\~", "\xC2\xA0"}, // a no-break space
                                                          {"\\&", ""},
                                                          {"\\(bu", ""},
                                                          {"\\fB", ""},
                                                          {"\\fI", ""},
                                                          {"\\fR", ""},
                                                          {"\\fP", ""}}) {
        for (std::size_t at; (at = text.find(escape)) != std::string::npos;)
            text.replace(at, escape.size(), plain);
    }
    return text;
}

struct RoffLine {
    std::string Macro;               // ".B", ".TP"...; empty for running text
    std::string Text;                // as printed, escapes resolved
    std::vector<std::string> Quoted; // the arguments written between quotes
};

inline RoffLine ParseLine(const std::string& line) {
    if (!line.starts_with('.'))
        return {"", Unescaped(line), {}};
    RoffLine parsed;
    const std::size_t space = line.find(' ');
    parsed.Macro = line.substr(0, space);
    std::vector<std::string> arguments;
    for (std::size_t at = space; at != std::string::npos && at < line.size();) {
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos)
            break;
        if (line[at] == '"') {
            const std::size_t end = line.find('"', at + 1);
            arguments.push_back(Unescaped(line.substr(at + 1, end - at - 1)));
            parsed.Quoted.push_back(arguments.back());
            at = end == std::string::npos ? end : end + 1;
        } else {
            // An escaped blank ("\ ") joins, as roff reads it.
            std::size_t end = line.find(' ', at);
            while (end != std::string::npos && line[end - 1] == '\\')
                end = line.find(' ', end + 1);
            arguments.push_back(Unescaped(line.substr(at, end - at)));
            at = end;
        }
    }
    // .BR, .IR, .RB...: alternating fonts, no blank between the arguments.
    const bool alternating = parsed.Macro == ".BR" || parsed.Macro == ".RB" ||
                             parsed.Macro == ".IR" || parsed.Macro == ".RI" ||
                             parsed.Macro == ".BI" || parsed.Macro == ".IB";
    for (const std::string& argument : arguments) {
        if (!parsed.Text.empty() && !alternating)
            parsed.Text += ' ';
        parsed.Text += argument;
    }
    return parsed;
}

struct ManPage {
    // Per section (by its title): each .TP paragraph's tag and text, and
    // each .IP bullet's text, in order.
    struct Paragraph {
        std::string Tag, Text;
    };
    std::map<std::string, std::vector<Paragraph>> Tagged, Bullets;
    std::vector<RoffLine> Lines;
};

inline ManPage ReadManPage(const std::string& path) {
    std::ifstream file(path);
    ManPage page;
    std::string section;
    std::vector<ManPage::Paragraph>* open = nullptr; // the paragraph list being filled
    bool tagNext = false;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(".\\\""))
            continue; // a comment
        RoffLine parsed = ParseLine(line);
        page.Lines.push_back(parsed);
        if (parsed.Macro == ".SH") {
            section = parsed.Text;
            open = nullptr;
        } else if (parsed.Macro == ".TP") {
            open = &page.Tagged[section];
            open->push_back({});
            tagNext = true;
        } else if (parsed.Macro == ".IP") {
            open = &page.Bullets[section];
            open->push_back({});
        } else if (parsed.Macro == ".PP" || parsed.Macro == ".RS") {
            open = nullptr;
        } else if (open && tagNext) {
            open->back().Tag = parsed.Text;
            tagNext = false;
        } else if (open) {
            std::string& text = open->back().Text;
            text += (text.empty() ? "" : " ") + parsed.Text;
        }
    }
    return page;
}

} // namespace viandor::testing
