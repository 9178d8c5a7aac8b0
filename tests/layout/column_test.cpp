// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The column arrangement's order against the layout table: every control
// once, each frame followed by its own controls alone, the controls that
// take the focus in the Tab key's order, and no line across two frames.

#include "layout/captions.h"
#include "layout/column.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace viandor {
namespace {

const ControlRow& Row(std::string_view name) {
    const ControlRow* row = FindControl(name);
    if (!row)
        throw std::runtime_error("no control " + std::string(name));
    return *row;
}

TEST(ColumnOrder, NamesEveryControlOfTheTableExactlyOnce) {
    std::map<std::string_view, int> seen;
    for (const ColumnCell& cell : ColumnOrder)
        ++seen[cell.Name];
    for (const ControlRow& row : ControlTable)
        EXPECT_EQ(seen[row.Name], 1) << row.Name;
    for (const auto& [name, count] : seen)
        EXPECT_NE(FindControl(name), nullptr) << name << " is no control of the table";
}

TEST(ColumnOrder, EachFrameIsFollowedByItsOwnControlsAndNoOthers) {
    std::string_view open = FormName; // the container of the cells being read
    for (const ColumnCell& cell : ColumnOrder) {
        const ControlRow& row = Row(cell.Name);
        // Out of the open frame only back into the form: the frame is done with.
        if (row.Container != open) {
            EXPECT_EQ(row.Container, FormName)
                << cell.Name << " away from its frame " << row.Container;
            open = FormName;
        }
        if (row.Kind == ControlKind::Frame)
            open = row.Name;
    }
}

TEST(ColumnOrder, TheControlsThatTakeTheFocusComeInTabOrder) {
    int last = -1;
    int visited = 0;
    for (const ColumnCell& cell : ColumnOrder) {
        const ControlRow& row = Row(cell.Name);
        const bool takesFocus =
            row.Kind == ControlKind::Option || row.Kind == ControlKind::Combo ||
            row.Kind == ControlKind::Button ||
            (row.Kind == ControlKind::TextBox && row.Look != ControlLook::Result);
        if (!takesFocus)
            continue;
        EXPECT_GT(row.TabIndex, last) << cell.Name;
        last = row.TabIndex;
        ++visited;
    }
    EXPECT_EQ(visited, 16); // Option1 and Option2 twice each, the combo, ten fields, two buttons
}

TEST(ColumnOrder, ALineStaysInOneContainerAndAFieldBesideItsCaption) {
    ASSERT_EQ(ColumnOrder.front().Place, ColumnPlace::Below);
    for (std::size_t i = 1; i < ColumnOrder.size(); ++i) {
        const ColumnCell& cell = ColumnOrder[i];
        if (cell.Place != ColumnPlace::Beside)
            continue;
        const ControlRow& row = Row(cell.Name);
        EXPECT_EQ(row.Container, Row(ColumnOrder[i - 1].Name).Container) << cell.Name;
        EXPECT_NE(row.Kind, ControlKind::Frame) << cell.Name;
        // A field's caption (its buddy) is what starts its line.
        if (!row.Buddy.empty()) {
            std::size_t start = i;
            while (ColumnOrder[start].Place == ColumnPlace::Beside)
                --start;
            EXPECT_EQ(ColumnOrder[start].Name, row.Buddy) << cell.Name;
        }
    }
}

} // namespace
} // namespace viandor
