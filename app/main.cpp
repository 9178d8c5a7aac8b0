// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Viandor: opens the design window and runs until it is closed.

#include "window/program.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

// On X11 and Wayland systems the display is named by the environment, and
// without any Qt would abort with a core dump; say why instead. Windows and
// macOS always have their desktop.
#if defined(__unix__) && !defined(__APPLE__)
constexpr bool DisplayFromEnvironment = true;
#else
constexpr bool DisplayFromEnvironment = false;
#endif

bool HasDisplay() {
    if (!DisplayFromEnvironment)
        return true;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("viandor: there is no display to open the window on "
                   "(DISPLAY and WAYLAND_DISPLAY are unset).\n"
                   "Run it on a desktop, or under a virtual one: xvfb-run -a viandor\n",
                   stderr);
        return 1;
    }
    return viandor::RunProgram(argc, argv);
}
