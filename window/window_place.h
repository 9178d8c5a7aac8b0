// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the window opens: centred on the screen's work area, a step down and
// right for each Viandor already open (so that a second one does not hide
// the first), and always whole where it fits and with its title bar on
// the screen where it does not: a window larger than the work area (a
// scale of 2 on a 1366x768 screen) opens at the work area's top left.

#include <QLockFile>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

namespace viandor {

// How far each further instance opens from the one before: about a title
// bar's height, as desktops cascade their windows.
inline constexpr int CascadeStep = 32;

// The top left for a window frame of `frame`'s size on the work area
// `available`, as the `cascade`-th instance (0 for the first).
QPoint WindowPlace(QSize frame, const QRect& available, int cascade);

// The place this instance takes among the Viandor windows open on the
// desktop: the first free one, held for the instance's life by a lock file
// in the user's runtime folder (Windows: temporary folder). A lock left by
// an instance that ended without releasing it is taken over.
class InstanceSlot {
public:
    explicit InstanceSlot(const QString& folder = DefaultFolder());
    ~InstanceSlot();

    int Number() const { return number; }

    static QString DefaultFolder();

private:
    std::unique_ptr<QLockFile> lock;
    int number = 0;
};

} // namespace viandor
