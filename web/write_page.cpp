// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the site's index.html from its template, with the window in it,
// the stylesheet of the window's places and the module of its modes' data,
// at build time:
//   write_page TEMPLATE INDEX_HTML PLACES_CSS MODES_JS
// The template's @VIANDOR_FORM@, @VIANDOR_CAPTION@ and record buttons'
// keys are replaced by Form1's markup, the window's caption and the names
// the desktop's menu shares.

#include "layout/control_table.h"
#include "layout/escaped_text.h"
#include "layout/record_commands.h"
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

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: write_page TEMPLATE INDEX_HTML PLACES_CSS MODES_JS\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    std::stringstream read;
    read << source.rdbuf();
    std::string page = read.str();
    if (!source || page.empty()) {
        std::cerr << "write_page: cannot read " << argv[1] << "\n";
        return 1;
    }
    using namespace viandor;
    const std::pair<const char*, std::string> fields[] = {
        {"@VIANDOR_FORM@", web::FormMarkup()},
        {"@VIANDOR_CAPTION@", HtmlEscaped(FormCaption)},
        {"@PrintRecordButton@", HtmlEscaped(PrintRecordButton)},
        {"@CopyRecordButton@", HtmlEscaped(CopyRecordButton)},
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
    if (!Write(argv[2], page) || !Write(argv[3], web::PlacesStylesheet()) ||
        !Write(argv[4], modes)) {
        std::cerr << "write_page: cannot write " << argv[2] << ", " << argv[3] << " or " << argv[4]
                  << "\n";
        return 1;
    }
    return 0;
}
