// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The manual's worked examples: every "| Dato | Valor |" table becomes a
// design sheet filled as its rows say, with the figures the manual promises.

#include "engine/design_sheet.h"
#include "manual_text.h"
#include "tests/expected_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viandor::testing {

// One worked example read from a two-column table. Trials, LastTraffic and Traffic stay empty
// unless their row is present. Name joins every two-cell row as "key value", separated by ", ", so
// a failing test can name its example.
struct ManualExample {
    DesignSheet Sheet;
    std::string Result;
    std::string Observation; // empty: "(ninguna)"
    std::optional<std::string> Trials, LastTraffic, Traffic;
    std::vector<std::string> Problems; // rows the test cannot read
    std::string Name;
};

// Which mode a row belongs to.
enum class Fits {
    Any,
    Flexible,
    Rigid,
    Design,
    FlexibleDesign,
    RigidDesign,
    FlexibleTraffic,
    RigidTraffic
};

// An input row names the SheetTexts member that its value fills. One member can serve several keys
// under different modes: Subgrade takes "Mr (psi)" on a flexible sheet and "k (pci)" on a rigid
// one, and AnalysisInput takes W18, SN or D depending on the analysis.
struct InputRow {
    std::string_view Key;
    std::string SheetTexts::*Field;
    Fits Mode;
};

// Only these keys reach the sheet's texts. A key whose mode does not fit the sheet is reported as
// not understood; for example, "Ec (psi)" in a flexible example.
inline constexpr InputRow InputRows[] = {
    {"Confiabilidad (R)", &SheetTexts::Reliability, Fits::Any},
    {"So", &SheetTexts::So, Fits::Any},
    {"PSI inicial", &SheetTexts::PSIi, Fits::Any},
    {"PSI final", &SheetTexts::PSIf, Fits::Any},
    {"Mr (psi)", &SheetTexts::Subgrade, Fits::Flexible},
    {"k (pci)", &SheetTexts::Subgrade, Fits::Rigid},
    {"Ec (psi)", &SheetTexts::Ec, Fits::Rigid},
    {"Sc (psi)", &SheetTexts::Sc, Fits::Rigid},
    {"J", &SheetTexts::J, Fits::Rigid},
    {"Cd", &SheetTexts::Cd, Fits::Rigid},
    {"W18 (ESAL)", &SheetTexts::AnalysisInput, Fits::Design},
    {"SN", &SheetTexts::AnalysisInput, Fits::FlexibleTraffic},
    {"D (plg)", &SheetTexts::AnalysisInput, Fits::RigidTraffic},
};

// Combines the sheet's pavement and analysis into the answer for each mode, so "FlexibleTraffic"
// means a flexible sheet that is not designing.
inline bool InMode(Fits fits, const DesignSheet& sheet) {
    const bool flexible = sheet.Flexible(), design = sheet.Designing();
    switch (fits) {
    case Fits::Any: return true;
    case Fits::Flexible: return flexible;
    case Fits::Rigid: return !flexible;
    case Fits::Design: return design;
    case Fits::FlexibleDesign: return flexible && design;
    case Fits::RigidDesign: return !flexible && design;
    case Fits::FlexibleTraffic: return flexible && !design;
    case Fits::RigidTraffic: return !flexible && !design;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

// Two passes over the rows. The first sets Pavement and Analysis, wherever their rows stand,
// before any input row is judged by InMode. Any Pavimento text other than "Pavimento flexible"
// sets Rigid here; the second pass then flags texts it does not know.
inline ManualExample ReadExample(const ManualTable& table) {
    ManualExample example;
    DesignSheet& sheet = example.Sheet;
    // The pavement and the analysis first: they decide which rows belong.
    for (const auto& row : table.Rows) {
        if (row.size() != 2)
            continue;
        if (row[0] == "Pavimento")
            sheet.Pavement =
                row[1] == "Pavimento flexible" ? PavementType::Flexible : PavementType::Rigid;
        // Only "Calcular W18" selects the traffic analysis; any other text leaves a design.
        if (row[0] == "Análisis")
            sheet.Analysis =
                row[1] == "Calcular W18" ? AnalysisType::Traffic : AnalysisType::Design;
    }
    for (const auto& row : table.Rows) {
        if (row.size() != 2) {
            example.Problems.push_back("a row without two cells");
            continue;
        }
        const std::string& key = row[0];
        const std::string& value = row[1];
        example.Name += (example.Name.empty() ? "" : ", ") + key + " " + value;
        bool known = true;
        if (key == "Pavimento") {
            known = value == "Pavimento flexible" || value == "Pavimento rígido";
        } else if (key == "Análisis") {
            // The design option's caption differs by pavement. It can be compared only because the
            // first pass has already set the pavement.
            const std::string design =
                sheet.Flexible() ? FlexibleDesignCaptions.Option2_0 : RigidDesignCaptions.Option2_0;
            known = value == design || value == "Calcular W18";
        } else if (key == "Resultado") {
            example.Result = value;
        } else if (key == "Observación") {
            // "(ninguna)" stands for no observation, so Observation stays empty and matches what
            // the program shows when it has none.
            if (value != "(ninguna)")
                example.Observation = value;
        } else if (key == "Pruebas de la búsqueda") {
            example.Trials = value;
        } else if (key == "Tránsito en la última prueba (parte entera)") {
            example.LastTraffic = value;
        } else if (key == "W18 calculado (parte entera)") {
            example.Traffic = value;
        } else {
            known = false;
            // The search has no break, so every row with this key that fits the mode writes its
            // field.
            for (const InputRow& input : InputRows) {
                if (input.Key == key && InMode(input.Mode, sheet)) {
                    sheet.Texts.*input.Field = value;
                    known = true;
                }
            }
        }
        if (!known)
            example.Problems.push_back("row not understood: " + key + " | " + value);
    }
    // Checks that need the whole table are made after both passes. A design must state its trials
    // and its last traffic, and a traffic analysis must state its W18.
    if (!sheet.Flexible() && !sheet.Rigid())
        example.Problems.push_back("no Pavimento");
    if (example.Result.empty())
        example.Problems.push_back("no Resultado");
    const bool design = sheet.Designing();
    if (design && (!example.Trials || !example.LastTraffic))
        example.Problems.push_back("a design gives its trials and its last traffic");
    if (!design && !example.Traffic)
        example.Problems.push_back("a traffic analysis gives its W18");
    return example;
}

inline std::vector<ManualExample> Examples(const std::string& manual) {
    std::vector<ManualExample> examples;
    for (const ManualTable& table : Tables(manual)) {
        // Only a header of exactly "Dato", "Valor", in that order, marks an example table.
        if (table.Header == std::vector<std::string>{"Dato", "Valor"})
            examples.push_back(ReadExample(table));
    }
    return examples;
}

// The worked example under the heading "### Ejemplo <number>:", or nothing.
inline std::optional<ManualExample> NumberedExample(const std::string& manual, int number) {
    // The trailing colon keeps "Ejemplo 3" from matching "Ejemplo 30".
    const std::size_t heading = manual.find("\n### Ejemplo " + std::to_string(number) + ":");
    if (heading == std::string::npos)
        return std::nullopt;
    // The section ends at the next line that starts with "#", at any heading level. If there is
    // none, next is npos and substr runs to the end of the manual.
    const std::size_t next = manual.find("\n#", heading + 1);
    const std::vector<ManualExample> examples = Examples(manual.substr(heading, next - heading));
    if (examples.empty())
        return std::nullopt;
    // Only the section's first example table is returned; any later ones are ignored.
    return examples.front();
}

} // namespace viandor::testing
