// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/platform_choice.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace viandor {

// A value already in the environment wins even under Wine; with neither, the result is empty.
QByteArray PlatformFor(bool underWine, const QByteArray& fromEnvironment) {
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return underWine ? QByteArray(WinePlatform) : QByteArray();
}

bool RunningUnderWine() {
#ifdef Q_OS_WIN
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // GetModuleHandleW only looks up a module already loaded; the Wine export alone tells the two
    // apart.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

void ChoosePlatform() {
    const QByteArray platform = PlatformFor(RunningUnderWine(), qgetenv("QT_QPA_PLATFORM"));
    // An empty choice writes nothing, so an unset variable stays unset.
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace viandor
