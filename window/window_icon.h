// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window icon: a pavement cross-section under a black upward arrow and
// the letters "SN", at 32 and 64 pixels.

#include <QIcon>

namespace viandor {

QIcon WindowIcon();

} // namespace viandor
