// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One design session, which every face of the window drives: the sheet, the
// record of its last calculation, and every event run the same way: what the
// controls show is taken in, the operation runs on the sheet alone, and the
// face draws the session's view (a face that draws nothing, a terminal, reads
// the sheet). A face only translates between its toolkit's controls and these
// calls.

#include "engine/design_sheet.h"
#include "layout/binding.h"
#include "layout/calculate_command.h"
#include "layout/design_record.h"
#include "layout/record_keeper.h"
#include "layout/session_view.h"

#include <string>
#include <string_view>

namespace viandor {

// A face's controls as the session reads them: a text box's or the combo's
// text, and whether an option is selected, by control name.
class ControlReader {
public:
    virtual std::string TextOf(std::string_view control) const = 0;
    virtual bool Selected(std::string_view option) const = 0;

protected:
    ~ControlReader() = default;
};

class DesignSession {
public:
    // Results are written with the user's regional decimal mark.
    explicit DesignSession(std::string decimalMark = ".");

    // A fresh start, as when the window opens: nothing is taken from the
    // controls, and nothing calculated is kept.
    void StartUp();

    // An option of `group` became selected.
    void Choose(const ControlReader& controls, const OptionGroupBinding& group);

    // The face's controls held a design before the session began (the web
    // page takes typing while its engine loads): each option group's choice
    // runs as its click.
    void Resume(const ControlReader& controls);

    // "Calcular". A refusal goes to `box` at once where a face gives one,
    // and is in the outcome for a face that shows its box afterwards.
    CalculateOutcome Calculate(const ControlReader& controls, const WarningBox& box = nullptr);

    // The record of the last calculation, against what the controls show now.
    DesignRecord Record(const ControlReader& controls);
    // What the controls showed at the calculation the record is of.
    SessionView RecordedView(const ControlReader& controls);
    // The sheet the record is of.
    const DesignSheet& RecordedSheet(const ControlReader& controls);

    const DesignSheet& Sheet() const { return sheet; }
    // What every control shows now, for a face to draw after an operation.
    SessionView View() const { return DrawnView(sheet); }

private:
    void TakeIn(const ControlReader& controls);

    DesignSheet sheet;
    RecordKeeper keeper;
};

} // namespace viandor
