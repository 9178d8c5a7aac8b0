// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's second arrangement, for a screen too narrow for it (a phone)
// or text too large for its boxes: the same controls in one column. Every
// control keeps its container from the layout table; this says only the
// order they follow one another in and which of them share a line.
//
// The order is the Tab key's: the frames come as their first input is
// visited (so the rigid inputs stay between the subgrade and the analysis),
// the result's frame right after the analysis it answers, "Calcular" and
// "Salir" last. The banner and the credit, which take no focus, head it.

#include "layout/control_table.h"

#include <array>
#include <string_view>

namespace viandor {

enum class ColumnPlace {
    Below,  // starts a line of its own
    Beside, // on the line of the control before it, where there is room
};

struct ColumnCell {
    std::string_view Name; // a control of the layout table
    ColumnPlace Place = ColumnPlace::Below;
};

namespace column {
inline constexpr ColumnPlace Beside = ColumnPlace::Beside;

// clang-format off
inline constexpr std::array<ColumnCell, ControlTable.size()> ColumnOrder{{
    {"Label13"}, {"Label14"},
    {"Frame1"}, {"Option1_0"}, {"Option1_1"},
    {"Frame2"}, {"Combo1"}, {"Label2"}, {"Text2", Beside},
    {"Frame3"}, {"Label1"}, {"Text3", Beside}, {"Label3"}, {"Text4", Beside},
    {"Frame4"}, {"Label4"}, {"Text5", Beside}, {"Label5", Beside},
    {"Frame7"}, {"Label8"}, {"Text1", Beside}, {"Label9"}, {"Text8", Beside},
                {"Label10"}, {"Text9", Beside}, {"Label11"}, {"Text10", Beside},
    {"Frame5"}, {"Option2_0"}, {"Option2_1"}, {"Label7"}, {"Text7", Beside},
    {"Frame6"}, {"Label6"}, {"Text6", Beside},
    {"Frame8"}, {"Label12"},
    {"Command1"}, {"Command2", Beside},
}};
// clang-format on
} // namespace column

using column::ColumnOrder;

} // namespace viandor
