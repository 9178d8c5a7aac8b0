// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/system_menu.h"

#include "window/record_actions.h"
#include "window/user_manual.h"

#include <QAction>
#include <QWidget>

#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace viandor {

#ifdef Q_OS_WIN
namespace {

// The system keeps the low four bits of a command and uses ids from 0xF000
// up: the program's own sit below, one per action.
constexpr UINT FirstCommand = 0x0100;
constexpr UINT CommandStep = 0x10;

// The window menu's items in its order: the record's, then the manual's
// (nullptr: the separator before it).
std::vector<QAction*> MenuItems(const QWidget* window, const RecordActions* actions) {
    std::vector<QAction*> items(actions->All().begin(), actions->All().end());
    if (QAction* manual = UserManual::ActionOf(window)) {
        items.push_back(nullptr);
        items.push_back(manual);
    }
    return items;
}

} // namespace

void AppendToSystemMenu(QWidget* window, const RecordActions* actions) {
    HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window->winId()), FALSE);
    if (menu == nullptr)
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    UINT id = FirstCommand;
    for (const QAction* action : MenuItems(window, actions)) {
        if (action == nullptr) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // "Text\tCtrl+P": Windows draws the shortcut at the right.
        const QString item = action->text() + QLatin1Char('\t') +
                             action->shortcut().toString(QKeySequence::NativeText);
        AppendMenuW(menu, MF_STRING, id, reinterpret_cast<const wchar_t*>(item.utf16()));
        id += CommandStep;
    }
}

bool SystemMenuCommand(const QWidget* window, const RecordActions* actions, void* message,
                       qintptr* result) {
    const MSG* msg = static_cast<const MSG*>(message);
    if (actions == nullptr || msg->message != WM_SYSCOMMAND)
        return false;
    const UINT command = static_cast<UINT>(msg->wParam) & 0xFFF0;
    UINT id = FirstCommand;
    for (QAction* action : MenuItems(window, actions)) {
        if (action == nullptr)
            continue;
        if (command == id) {
            action->trigger();
            *result = 0;
            return true;
        }
        id += CommandStep;
    }
    return false;
}
#else
void AppendToSystemMenu(QWidget*, const RecordActions*) {}
bool SystemMenuCommand(const QWidget*, const RecordActions*, void*, qintptr*) { return false; }
#endif

} // namespace viandor
