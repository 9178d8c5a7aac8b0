// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Opens a file in the desktop's own program for it (the browser, for the
// manual) and says when that failed, also when the failure comes later: on
// Linux QDesktopServices only starts xdg-open and calls that a success,
// though xdg-open may then find no browser at all ("no method available").

#include <QObject>

#include <functional>

class QUrl;

namespace viandor {

// Starts opening `url`. `failed` runs, in `context`'s thread and never after
// `context` is gone, if the desktop could not open it: at once where the
// failure is known at once, or when xdg-open ends unsuccessfully.
void OpenWithDesktop(const QUrl& url, QObject* context, std::function<void()> failed);

} // namespace viandor
