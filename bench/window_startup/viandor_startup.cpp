// The program's own start (as app/main.cpp), quitting as soon as the window
// is shown and the event loop is idle.

#include "window/look.h"
#include "window/main_window.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.viandor.Viandor"));
    viandor::UseLayoutLook();
    viandor::Form1 window;
    window.show();
    QTimer::singleShot(0, &application, [&application] {
        QApplication::processEvents();
        application.quit();
    });
    return QApplication::exec();
}
