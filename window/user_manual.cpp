// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/user_manual.h"

#include "window/desktop_opener.h"
#include "window/manual_viewer.h"
#include "window/text.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace viandor {
namespace {

// The manual's folder seen from the program's, as installed (CMake's).
const QString FromProgram = QStringLiteral(VIANDOR_MANUAL_FROM_PROGRAM);
// The same seen from the program in its build tree, where the build renders
// the manual: looked at after the installed place.
const QString BuiltFromProgram = QStringLiteral(VIANDOR_BUILT_MANUAL_FROM_PROGRAM);

// Rendered to HTML where the build had pandoc, else the Markdown it is written in.
const QString ManualFiles[] = {QStringLiteral("manual.html"), QStringLiteral("manual.md")};

const QString ActionName = QStringLiteral("UserManual");

} // namespace

UserManual::UserManual(QWidget* owner)
    : QObject(owner), window(owner), action(new QAction(Text(UserManualItem), owner)),
      programFolder(QCoreApplication::applicationDirPath()) {
    action->setObjectName(ActionName);
    action->setShortcut(QKeySequence(Qt::Key_F1));
    action->setShortcutContext(Qt::WindowShortcut);
    // The item's text names its key already.
    action->setShortcutVisibleInContextMenu(false);
    connect(action, &QAction::triggered, this, &UserManual::OpenManual);
    owner->addAction(action);
}

QString UserManual::InstalledManual() const {
    for (const QString& place : {FromProgram, BuiltFromProgram}) {
        const QDir folder(QDir(programFolder).filePath(place));
        for (const QString& name : ManualFiles) {
            const QFileInfo file(folder.filePath(name));
            if (file.isFile())
                return file.canonicalFilePath();
        }
    }
    return {};
}

QAction* UserManual::ActionOf(const QWidget* window) {
    return window->findChild<QAction*>(ActionName, Qt::FindDirectChildrenOnly);
}

void UserManual::AddToMenu(QMenu& menu, const QWidget* window) {
    QAction* manual = ActionOf(window);
    if (manual == nullptr)
        return;
    menu.addSeparator();
    menu.addAction(manual);
}

void UserManual::OpenManual() {
    const QString manual = InstalledManual();
    if (manual.isEmpty()) {
        ShowNotFound();
        return;
    }
    // Where the desktop cannot show it, the program does: help always answers.
    const QUrl url = QUrl::fromLocalFile(manual);
    const auto showHere = [this, manual] { ShowManualHere(window, manual); };
    if (open) {
        if (!open(url))
            showHere();
        return;
    }
    OpenWithDesktop(url, this, showHere);
}

void UserManual::ShowNotFound() {
    const QString expected = QDir::toNativeSeparators(QDir::cleanPath(
        QDir(programFolder).filePath(FromProgram) + QLatin1Char('/') + ManualFiles[0]));
    QMessageBox box(QMessageBox::Information, Text(ManualTitle),
                    Text("No se encontró el manual de usuario en %1: este programa no está "
                         "instalado. El manual está en docs/manual.md de sus fuentes.")
                        .arg(expected),
                    QMessageBox::Ok, window);
    // A window takes no font from its owner: the window's, not the desktop's.
    box.setFont(window->font());
    box.exec();
}

} // namespace viandor
