// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the design record's actions need of the window that keeps the
// record, and no more: the record and the sheet it was calculated on, the
// sheet the window shows now, and its voice to a screen reader.

#include "engine/design_sheet.h"
#include "layout/design_record.h"

#include <QString>

namespace viandor {

class RecordHolder {
public:
    // The record of the last successful "Calcular", against what the
    // controls show now (the window copies them into its sheet first).
    virtual DesignRecord Record() = 0;

    // The sheet that record was calculated on (the sheet now, where there is
    // none): the printed window is drawn from it.
    virtual DesignSheet RecordedSheet() = 0;

    // The sheet as the window last drew it.
    virtual const DesignSheet& Sheet() const = 0;

    // Says `line` to a screen reader, as a result is said.
    virtual void Announce(const QString& line) = 0;

protected:
    ~RecordHolder() = default;
};

} // namespace viandor
