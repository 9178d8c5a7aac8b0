// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_icon.h"

#include <QPixmap>

namespace viandor {
namespace {
// The pictures as XPM data compiled in: Qt reads these directly, where any
// image file would go through QImageReader, which loads and probes every
// image-format plugin (GIF, ICO, JPEG) before it reads a PNG.
#include "window/icon/viandor-32.xpm"
#include "window/icon/viandor-64.xpm"
} // namespace

QIcon WindowIcon() {
    QIcon icon;
    icon.addPixmap(QPixmap(Viandor32Xpm));
    icon.addPixmap(QPixmap(Viandor64Xpm));
    return icon;
}

} // namespace viandor
