// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's start-up hook, linked into every fuzz target.

#include <clocale>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The window runs under the user's locale; a comma one must change nothing.
    if (!std::setlocale(LC_ALL, "es_CO.UTF-8"))
        std::setlocale(LC_ALL, "");
    return 0;
}
