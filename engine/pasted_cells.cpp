// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/pasted_cells.h"

#include "engine/numbers.h"

namespace viandor {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What separates cells in a spreadsheet's copy: a tab between the cells of a
// row, a line end (LF or CR LF) between rows.
bool IsCellSeparator(char c) { return c == '\t' || c == '\n' || c == '\r'; }

// How the messages name the field each working value is read from: as its
// label in the window where it has one of its own, else by its symbol, as
// the range messages do.
struct FieldName {
    double DesignSheet::*Value;
    std::string_view Name;
};

constexpr FieldName FieldNames[] = {
    {&DesignSheet::So, "So"},
    {&DesignSheet::PSIi, "PSI inicial"},
    {&DesignSheet::PSIf, "PSI final"},
    {&DesignSheet::Mr, "Mr"},
    {&DesignSheet::k, "k"},
    {&DesignSheet::Ec, "Ec"},
    {&DesignSheet::Sc, "Sc"},
    {&DesignSheet::J, "J"},
    {&DesignSheet::Cd, "Cd"},
    {&DesignSheet::SN, "SN"},
    {&DesignSheet::D, "D"},
    {&DesignSheet::W18, "W18"},
};

std::string_view NameOf(double DesignSheet::*value) {
    for (const FieldName& field : FieldNames)
        if (field.Value == value)
            return field.Name;
    return {};
}

} // namespace

bool HoldsSeveralCells(std::string_view text) {
    bool digit = false;
    bool separated = false;
    for (char c : text) {
        if (IsDigit(c)) {
            if (separated)
                return true;
            digit = true;
        } else if (IsCellSeparator(c) && digit) {
            separated = true;
        }
    }
    return false;
}

std::string SeveralCellsMessage(std::string_view field) {
    return "El campo " + std::string(field) +
           " tiene más de un valor, separados por un tabulador o un salto de línea, como al pegar "
           "varias celdas. Escriba un solo valor.";
}

bool ReadField(DesignSheet& sheet, double DesignSheet::*value, std::string_view text,
               const WarningBox& warningBox) {
    if (HoldsSeveralCells(text)) {
        warningBox(SeveralCellsMessage(NameOf(value)), WarningTitle);
        return false;
    }
    sheet.*value = ReadNumber(text);
    return true;
}

} // namespace viandor
