// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's start: the application object, the look the layout was
// measured for, the desktop entry's id, Form1 shown, and the event loop.

namespace viandor {

// When the event loop ends by itself.
enum class RunUntil {
    WindowClosed, // the program: "Salir" or the close box
    WindowShown,  // the start-up bench: as soon as the window is shown and idle
};

// Needs a display (or QT_QPA_PLATFORM); returns the event loop's exit code.
int RunProgram(int argc, char* argv[], RunUntil until = RunUntil::WindowClosed);

} // namespace viandor
