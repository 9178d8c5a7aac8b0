// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The design record's printed page, as every face prints it, from the top:
// a heading (the title, and the date it was printed), the project's lines
// to fill in by hand, the window as it stood
// at the calculation the record holds (the face draws it), a notice where
// the window's data changed since, the lines of the data, and below a rule
// each, the parts that answer them: the result under its frame's caption, or
// the statement that there is none, and the equation's terms that check it
// in a table, a column for each value they are taken at. A face only renders
// this.

#include "layout/design_record.h"

#include <string>
#include <vector>

namespace viandor {

// The printed page's margins on every side, on both faces' paper.
inline constexpr double PageMarginMillimetres = 12;

// The window's picture on paper: a little larger than on the screen, in
// pixels of 96 to the inch, never wider than the page.
inline constexpr double PrintedWindowScale = 1.15;

// "k: 72 pci (19,5 MPa/m)": the name in bold, then the value as it reads.
// A formula's value also comes in the pieces a line may break between
// (joined by blanks they are Value); a face keeps each piece whole.
struct PrintedLine {
    std::string Name, Value;
    std::vector<std::string> Pieces = {};
};

// A table under a part's lines: its columns' headings, then its rows, the
// first cell naming the row, the others numbers (empty: none). A heading may
// break its line ('\n').
struct PrintedTable {
    std::vector<std::string> Columns;
    std::vector<std::vector<std::string>> Rows;
};

// A heading in bold, its lines, its table (none without rows) and the lines
// that close it; a heading alone is a statement.
struct PagePart {
    std::string Heading;
    std::vector<PrintedLine> Lines;
    PrintedTable Table = {};
    std::vector<PrintedLine> Closing = {};
};

struct PrintedPage {
    std::string Title, Date;
    RecordState State = RecordState::NoResult;
    std::string Notice; // in a box above the data: the data changed since; empty otherwise
    // Below the heading, lines to fill in by hand (layout/record_forms.h).
    std::vector<std::string> HandFilled;
    std::vector<PrintedLine> Data;
    std::vector<PagePart> Parts;
};

// The page of `record`, printed at `date` (layout/record_date.h).
PrintedPage PrintedPageOf(const DesignRecord& record, std::string date);

} // namespace viandor
