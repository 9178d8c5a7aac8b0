// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The result of a calculation said to a screen reader once, when it is
// shown. The result box never takes the focus, and Orca says nothing of
// what happens away from the focus, but it does speak a notification when
// one is shown. So the window holds one, never drawn, named by the result
// line whenever a result is shown.

#include <QWidget>

namespace viandor {

class ResultAnnouncement : public QWidget {
    Q_OBJECT

public:
    explicit ResultAnnouncement(QWidget* window);

    void Announce(const QString& line);
};

} // namespace viandor
