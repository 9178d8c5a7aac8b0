// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_keeper.h"

#include "layout/binding.h"

namespace viandor {

// Only texts bound as inputs are compared, so a differing result text does not count; the
// pavement, the analysis and the reliability combo's text must also match.
bool SameInputs(const DesignSheet& a, const DesignSheet& b) {
    for (const TextBinding& text : TextBindings)
        if (text.Way == Direction::Input && a.Texts.*text.Member != b.Texts.*text.Member)
            return false;
    return a.Pavement == b.Pavement && a.Analysis == b.Analysis &&
           a.Texts.*ReliabilityCombo.Text == b.Texts.*ReliabilityCombo.Text;
}

void RecordKeeper::Calculated(const DesignSheet& sheet, bool refused) {
    // A refusal marks the kept result stale only when one exists, and a calculation that showed no
    // result changes nothing.
    if (refused) {
        refusedSince = last.has_value();
    } else if (!sheet.Texts.Result.empty()) {
        last = sheet;
        refusedSince = false;
    }
}

void RecordKeeper::Forget() {
    last.reset();
    refusedSince = false;
}

// The returned reference may be `now` itself, so it lives only as long as the caller's sheet.
const DesignSheet& RecordKeeper::Recorded(const DesignSheet& now) const {
    return last ? *last : now;
}

RecordState RecordKeeper::StateAgainst(const DesignSheet& now) const {
    if (!last)
        return RecordState::NoResult;
    // Inputs edited and then typed back as they were count as Current again, unless a refusal came
    // in between.
    return refusedSince || !SameInputs(*last, now) ? RecordState::Stale : RecordState::Current;
}

DesignRecord RecordKeeper::Record(const DesignSheet& now) const {
    return RecordOf(Recorded(now), StateAgainst(now));
}

} // namespace viandor
