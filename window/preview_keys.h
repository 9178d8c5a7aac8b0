// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The print preview worked from the keyboard alone. Qt's preview takes its
// toolbar's buttons out of the Tab order and gives its print button no key:
// here Ctrl+P prints, as it opened the preview, and so does Enter outside
// the zoom and page boxes (where Enter still applies what was typed); Tab
// reaches every button, each named for a screen reader with its key; Escape
// closes the preview, as before.

class QAction;
class QPrintPreviewDialog;

namespace viandor {

// The preview's own print action, the toolbar's last one; nullptr where
// Qt's preview has none.
QAction* PreviewPrintAction(const QPrintPreviewDialog& preview);

void MakePreviewKeyboardReady(QPrintPreviewDialog& preview);

} // namespace viandor
