// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace viandor {

void OpenWithDesktop(const QUrl& url, QObject* context, std::function<void()> failed) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // xdg-open's status is the one true answer: 0 once the browser has the
    // file, non-zero when it found none or the browser failed.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty()) {
        // Not owned by the window: a browser xdg-open waits on stays open when
        // Viandor closes, since a QProcess destroyed would kill it.
        auto* process = new QProcess;
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        QObject::connect(process, &QProcess::finished, context,
                         [failed](int status, QProcess::ExitStatus exit) {
                             if (exit != QProcess::NormalExit || status != 0)
                                 failed();
                         });
        QObject::connect(process, &QProcess::errorOccurred, context,
                         [process, failed](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart) {
                                 process->deleteLater();
                                 failed();
                             }
                         });
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        // A file by its path: xdg-open's own reading of a file URL trips on
        // some characters a folder's name may hold.
        process->start(xdgOpen,
                       {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
        return;
    }
#endif
    // Windows and macOS say at once whether a program took the file; without
    // xdg-open, Qt tries the desktop's own launchers.
    if (!QDesktopServices::openUrl(url))
        failed();
}

} // namespace viandor
