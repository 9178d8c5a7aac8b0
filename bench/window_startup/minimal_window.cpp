// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick: the least a Qt Widgets program does to show a window, then
// quit as soon as the event loop is idle.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(515, 491);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    QTimer::singleShot(0, &application, [&application] {
        QApplication::processEvents();
        application.quit();
    });
    return QApplication::exec();
}
