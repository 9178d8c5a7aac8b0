// SPDX-FileCopyrightText: 2026 The Viandor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An entry of a combo's list chosen through assistive technology (AT-SPI:
// voice control, switch access, automation tools) becomes the combo's text,
// as a click on the entry makes it. The entry's action only selects it in
// the list, which Qt's combo does not follow: the list may even be closed.

class QComboBox;

namespace viandor {

// Watches the combo's list; call once, when the combo is made.
void FollowChoicesInList(QComboBox* combo);

} // namespace viandor
