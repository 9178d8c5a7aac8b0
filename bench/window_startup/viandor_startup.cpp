// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start (as app/main.cpp), quitting as soon as the window
// is shown and the event loop is idle.

#include "window/program.h"

int main(int argc, char* argv[]) {
    return viandor::RunProgram(argc, argv, viandor::RunUntil::WindowShown);
}
