// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/manual_viewer.h"

#include "window/text.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace viandor {
namespace {

const QString ViewerName = QStringLiteral("ManualViewer");

QWidget* MakeViewer(QWidget* owner) {
    // A window of its own, not a dialog over Form1: the user reads it while
    // typing into the calculator.
    auto* viewer = new QWidget(owner, Qt::Window);
    viewer->setObjectName(ViewerName);
    viewer->setWindowTitle(Text(ManualTitle));
    viewer->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* browser = new QTextBrowser(viewer);
    browser->setObjectName(QStringLiteral("ManualText"));
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(viewer);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    new QShortcut(QKeySequence(Qt::Key_Escape), viewer, viewer, &QWidget::close);
    // A page's width of text, and no taller than the screen's work area.
    QSize size(760, 900);
    if (const QScreen* screen = owner->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    viewer->resize(size);
    return viewer;
}

} // namespace

void ShowManualHere(QWidget* owner, const QString& file) {
    auto* viewer = owner->findChild<QWidget*>(ViewerName, Qt::FindDirectChildrenOnly);
    if (viewer == nullptr)
        viewer = MakeViewer(owner);
    auto* browser = viewer->findChild<QTextBrowser*>();
    // Its pictures are found beside it, as a browser finds them.
    browser->setSource(QUrl::fromLocalFile(file));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace viandor
