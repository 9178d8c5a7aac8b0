// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window's monkey draws from: texts a user might leave in each
// field, texts no field expects, the keys it presses, and the shapes a
// result box may show.

#include "engine/design_sheet.h"

#include <QRegularExpression>
#include <QString>

#include <string>
#include <vector>

namespace viandor::testing {

// Texts a user might leave in each field: mostly values inside the accepted
// ranges, so that calculations get through, and their edges.
struct Field {
    const char* Name;
    std::string SheetTexts::*Member;
    std::vector<QString> Values;
};
inline const Field Fields[] = {
    {"Text2", &SheetTexts::So, {"0.2", "0.35", "0.45", "0.6", "0.19"}}, // So
    {"Text3", &SheetTexts::PSIi, {"4.2", "4.5", "4.0", "4.1", "2"}},    // PSIi
    {"Text4", &SheetTexts::PSIf, {"2.5", "2.3", "4.0", "1.5", "3.6"}},  // PSIf
    {"Text5",
     &SheetTexts::Subgrade,
     {"5000", "1000", "40000", "72", "500", "10", "800"}},                    // Mr or k
    {"Text1", &SheetTexts::Ec, {"5000000", "3000000", "7000000", "2999999"}}, // Ec
    {"Text8", &SheetTexts::Sc, {"650", "500", "1200"}},                       // Sc
    {"Text9", &SheetTexts::J, {"3.2", "2.2", "4.5"}},                         // J
    {"Text10", &SheetTexts::Cd, {"1.0", "0.6", "1.3"}},                       // Cd
    {"Text7",
     &SheetTexts::AnalysisInput,
     {"5", "1", "9", "10", "14", "50000", "5000000", "50000000", "1000000000", "5100000", "0.99",
      "4.9"}},
};

// Texts no field expects.
inline const std::vector<QString> OddTexts = {
    "",
    " ",
    "abc",
    "4,5",
    "1e400",
    "-1e400",
    "1e-400",
    "-0",
    "0",
    "1 000",
    "3.2.1",
    "&H10",
    "5E6",
    "25 psi",
    "99999999999999999999999",
    "ñandú",
    "0.5€",
    "\t7",
    ".",
    "-",
    "e5",
    "5.00 mín.",
    "Reliability (R)",
    "95 % Zr=-1.645",
    " 95 %  Zr=-1.645",
    "1.71E-01",
    "5,18E+06",
};

inline const QString RandomCharacters = "0123456789.,+-eE abcxyzáéíóúñ%&()=\t";

inline constexpr Qt::Key Keys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Left,
    Qt::Key_Right,  Qt::Key_Space,    Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape,
    Qt::Key_Delete, Qt::Key_Home,     Qt::Key_End,    Qt::Key_Backspace, Qt::Key_F4,
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_5,      Qt::Key_Period,    Qt::Key_Comma,
    Qt::Key_Minus,  Qt::Key_E,        Qt::Key_A,      Qt::Key_Z,
};

// A result box shows nothing yet, a number under one of the two patterns
// with the regional mark, or the minimum slab.
inline bool IsResultText(const QString& text, const QString& mark) {
    const QString m = QRegularExpression::escape(mark);
    const QRegularExpression pattern(
        QString("^(|\\d%1\\d\\dE[+-]\\d{2,3}|\\d+%1\\d\\d|5\\.00 mín\\.)$").arg(m));
    return pattern.match(text).hasMatch();
}

} // namespace viandor::testing
