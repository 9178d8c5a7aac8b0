// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the user's documents state about the program, checked by running it:
// a calculation with what it showed, numbers read and written as the
// documents write them, and each input's accepted range, by where it is
// typed and in which analysis.

#include "engine/calculate.h"
#include "manual_examples.h"
#include "tests/engine/sheets.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace viandor::testing {

struct Outcome {
    DesignSheet Sheet;
    RecordingBox Box;
};

inline Outcome Calculated(DesignSheet sheet) {
    Outcome run{std::move(sheet), {}};
    Calculate(run.Sheet, run.Box.Box());
    return run;
}

// A number as a document writes it, all of the text read.
inline double Number(const std::string& text) {
    double value = NAN;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << '"' << text << '"';
    return value;
}

// The shortest text that reads back as `value`.
inline std::string Text(double value) {
    char buffer[32];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr};
}

// Every text a run showed: the warning box's text and title, the
// observation, and a result that is not a number.
inline void Collect(const Outcome& run, std::set<std::string>& shown) {
    shown.insert(run.Box.Texts.begin(), run.Box.Texts.end());
    shown.insert(run.Box.Titles.begin(), run.Box.Titles.end());
    if (!run.Sheet.Texts.Observation.empty())
        shown.insert(run.Sheet.Texts.Observation);
    if (run.Sheet.Texts.Result.find_first_not_of("0123456789.E+-") != std::string::npos)
        shown.insert(run.Sheet.Texts.Result);
}

// Where each symbol of the documents' input ranges is typed, and in which
// analysis; the loss of serviceability is typed as PSI inicial 4.5 and the
// PSI final that gives it.
struct RangeField {
    std::string Symbol;
    Fits Mode;
    std::string SheetTexts::*Field; // null for the loss of serviceability

    void Type(DesignSheet& sheet, double value) const {
        if (Field) {
            sheet.Texts.*Field = Text(value);
        } else {
            sheet.Texts.PSIi = "4.5";
            sheet.Texts.PSIf = Text(4.5 - value);
        }
    }
};

inline const std::vector<RangeField>& RangeFields() {
    static const std::vector<RangeField> fields{
        {"So", Fits::Any, &SheetTexts::So},
        {"ΔPSI", Fits::Any, nullptr},
        {"Mr", Fits::Flexible, &SheetTexts::Subgrade},
        {"k", Fits::Rigid, &SheetTexts::Subgrade},
        {"Ec", Fits::Rigid, &SheetTexts::Ec},
        {"Sc", Fits::Rigid, &SheetTexts::Sc},
        {"J", Fits::Rigid, &SheetTexts::J},
        {"Cd", Fits::Rigid, &SheetTexts::Cd},
        {"W18 (flexible)", Fits::FlexibleDesign, &SheetTexts::AnalysisInput},
        {"W18 (rígido)", Fits::RigidDesign, &SheetTexts::AnalysisInput},
        {"SN", Fits::FlexibleTraffic, &SheetTexts::AnalysisInput},
        {"D", Fits::RigidTraffic, &SheetTexts::AnalysisInput},
    };
    return fields;
}

inline const RangeField* FieldOf(const std::string& symbol) {
    for (const RangeField& field : RangeFields()) {
        if (field.Symbol == symbol)
            return &field;
    }
    return nullptr;
}

// A stated range holds when both bounds are accepted and a step beyond
// either is refused, on a sheet of the field's analysis that is otherwise
// accepted.
inline void ExpectBounds(const RangeField& field, double low, double high,
                         const DesignSheet& base) {
    SCOPED_TRACE(field.Symbol);
    const double step = (high - low) / 1000;
    for (const auto& [value, accepted] :
         {std::pair{low, true}, {high, true}, {low - step, false}, {high + step, false}}) {
        DesignSheet sheet = base;
        field.Type(sheet, value);
        EXPECT_EQ(Calculated(sheet).Box.Texts.empty(), accepted) << value;
    }
}

} // namespace viandor::testing
