// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the site's index.html from its template, with the window in it,
// the stylesheet of the window's places and the module of its modes' data,
// at build time:
//   write_page TEMPLATE ICON_SVG INDEX_HTML PLACES_CSS MODES_JS
// The template's @VIANDOR_FORM@, @VIANDOR_CAPTION@ and record buttons'
// keys are replaced by Form1's markup, the window's caption and the names
// the desktop's menu shares, @VIANDOR_VERSION@ by the version;
// @VIANDOR_ICON_URL@ by the program's icon,
// written into the page (the page's icon and the title bar's): fetched, it
// would compete on a slow network with what the window's first paint needs.

#include "layout/control_table.h"
#include "layout/escaped_text.h"
#include "layout/record_commands.h"
#include "layout/release.h"
#include "web/window_markup.h"
#include "web/window_modes.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

namespace {

bool Replace(std::string& text, const std::string& key, const std::string& value) {
    bool found = false;
    for (std::size_t at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
        found = true;
    }
    return found;
}

std::string Read(const char* path) {
    std::ifstream source(path, std::ios::binary);
    std::stringstream read;
    read << source.rdbuf();
    return source ? read.str() : std::string();
}

// The SVG image without its XML declaration, comments and the blanks
// between its elements, none of which an address of it needs.
std::string SvgElement(std::string svg) {
    for (const auto& [open, close] : {std::pair{"<?", "?>"}, std::pair{"<!--", "-->"}}) {
        for (std::size_t at; (at = svg.find(open)) != std::string::npos;)
            svg.erase(at, svg.find(close, at) + std::string(close).size() - at);
    }
    svg.erase(0, svg.find("<svg"));
    std::string element;
    for (std::size_t at = 0; at < svg.size(); ++at) {
        if (svg[at] == '>') {
            element += '>';
            at = svg.find_first_not_of(" \t\r\n", at + 1) - 1;
        } else {
            element += svg[at];
        }
    }
    return element;
}

// The image as a data: address inside a double-quoted attribute: its
// quotes made single, and only what a URL or the attribute cannot hold
// percent-encoded.
std::string DataUrl(const std::string& svg) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "data:image/svg+xml,";
    for (const unsigned char c : svg) {
        if (c == '"') {
            url += '\'';
        } else if (c < ' ' || c >= 0x7f || c == '%' || c == '#' || c == '&') {
            url += {'%', hex[c >> 4], hex[c & 15]};
        } else {
            url += static_cast<char>(c);
        }
    }
    return url;
}

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: write_page TEMPLATE ICON_SVG INDEX_HTML PLACES_CSS MODES_JS\n";
        return 2;
    }
    std::string page = Read(argv[1]);
    const std::string icon = SvgElement(Read(argv[2]));
    if (page.empty() || icon.empty()) {
        std::cerr << "write_page: cannot read " << argv[1] << " or " << argv[2] << "\n";
        return 1;
    }
    using namespace viandor;
    const std::pair<const char*, std::string> fields[] = {
        {"@VIANDOR_FORM@", web::FormMarkup()},
        {"@VIANDOR_CAPTION@", HtmlEscaped(FormCaption)},
        {"@PrintRecordButton@", HtmlEscaped(PrintRecordButton)},
        {"@CopyRecordButton@", HtmlEscaped(CopyRecordButton)},
        {"@VIANDOR_ICON_URL@", DataUrl(icon)},
        {"@VIANDOR_VERSION@", std::string(Version)},
    };
    for (const auto& [key, value] : fields) {
        if (!Replace(page, key, value)) {
            std::cerr << "write_page: " << argv[1] << " has no " << key << "\n";
            return 1;
        }
    }
    const std::string modes =
        "// The window's modes, from the layout and binding tables (written by the build).\n"
        "export default " +
        web::ModesJson() + ";\n";
    if (!Write(argv[3], page) || !Write(argv[4], web::PlacesStylesheet()) ||
        !Write(argv[5], modes)) {
        std::cerr << "write_page: cannot write " << argv[3] << ", " << argv[4] << " or " << argv[5]
                  << "\n";
        return 1;
    }
    return 0;
}
