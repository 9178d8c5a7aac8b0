// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/program.h"

#include "layout/release.h"
#include "window/look.h"
#include "window/main_window.h"
#include "window/text.h"

#include <QApplication>
#include <QTimer>

namespace viandor {

int RunProgram(int argc, char* argv[], RunUntil until) {
#ifdef Q_OS_WIN
    // Qt's own glyph rasterizer, as on Linux: text keeps the widths every
    // caption was checked with, and no Windows font driver drops a glyph
    // (Wine's left out every capital "I" of the captions).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
    QApplication application(argc, argv);
    // The id of the launcher entry (packaging/<id>.desktop): Wayland desktops
    // match the window to its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(Text(ApplicationId));
    UseLayoutLook();
    Form1 window;
    window.show();
    if (until == RunUntil::WindowShown)
        QTimer::singleShot(0, &application, [&application] {
            QApplication::processEvents();
            application.quit();
        });
    return QApplication::exec();
}

} // namespace viandor
