// Viandor: opens the design window and runs until it is closed.

#include "window/look.h"
#include "window/main_window.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without any display Qt would abort with a core dump; say why instead.
bool HasDisplay() {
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
    QApplication application(argc, argv);
    // The id of the launcher entry (packaging/io.github.viandor.Viandor.desktop):
    // Wayland desktops match the window to its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.viandor.Viandor"));
    viandor::UseLayoutLook();
    viandor::Form1 window;
    window.show();
    return application.exec();
}
