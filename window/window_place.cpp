// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_place.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

namespace viandor {
namespace {

// Beyond this many, the instances share places again.
constexpr int Slots = 8;

// One axis: centred and moved by `offset`, kept inside [start, start +
// room); where the window is larger than the room, at its start.
int Place(int size, int start, int room, int offset) {
    if (size >= room)
        return start;
    const int centred = start + (room - size) / 2 + offset;
    return std::clamp(centred, start, start + room - size);
}

} // namespace

QPoint WindowPlace(QSize frame, const QRect& available, int cascade) {
    const int offset = CascadeStep * cascade;
    return {Place(frame.width(), available.left(), available.width(), offset),
            Place(frame.height(), available.top(), available.height(), offset)};
}

QString InstanceSlot::DefaultFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

InstanceSlot::InstanceSlot(const QString& folder) {
    if (folder.isEmpty())
        return;
    for (int n = 0; n < Slots; ++n) {
        auto file = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("viandor-window-%1.lock").arg(n)));
        // Held for the program's life, never stale while it runs.
        file->setStaleLockTime(0);
        if (file->tryLock(0)) {
            lock = std::move(file);
            number = n;
            return;
        }
    }
}

InstanceSlot::~InstanceSlot() = default;

} // namespace viandor
