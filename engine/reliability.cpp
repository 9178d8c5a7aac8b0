// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/reliability.h"

namespace viandor {

// Scans the table in list order and compares whole labels byte for byte, so a label with an extra
// blank or a comma as its mark finds no row.
const ReliabilityRow* FindReliability(std::string_view label) {
    for (const ReliabilityRow& row : ReliabilityTable) {
        if (row.Label == label)
            return &row;
    }
    return nullptr;
}

std::optional<double> LookupReliability(std::string_view label) {
    if (const ReliabilityRow* row = FindReliability(label))
        return row->Zr;
    // An unknown label yields no value here, never a zero deviate.
    return std::nullopt;
}

} // namespace viandor
