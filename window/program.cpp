// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/program.h"

#include "layout/release.h"
#include "window/look.h"
#include "window/main_window.h"
#include "window/platform_choice.h"
#include "window/qt_translation.h"
#include "window/text.h"
#include "window/window_place.h"

#include <QApplication>
#include <QTimer>

namespace viandor {

int RunProgram(int argc, char* argv[], RunUntil until) {
    ChoosePlatform();
    QApplication application(argc, argv);
    UseQtTranslation();
    // The id of the launcher entry (packaging/<id>.desktop): Wayland desktops
    // match the window to its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(Text(ApplicationId));
    UseLayoutLook();
    // Taken before the window: a second Viandor opens beside the first.
    const InstanceSlot slot;
    DesignWindow window;
    window.SetCascade(slot.Number());
    window.show();
    if (until == RunUntil::WindowShown)
        QTimer::singleShot(0, &application, [&application] {
            QApplication::processEvents();
            application.quit();
        });
    return QApplication::exec();
}

} // namespace viandor
