// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The printed record's text: each input the mode reads under its spoken name
// with its unit, in Tab order; the result under its frame's caption.

#include "engine/calculate.h"
#include "engine/modes.h"
#include "layout/design_record.h"
#include "layout/release.h"
#include "tests/engine/sheets.h"
#include "tests/expected_texts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace viandor {

void PrintTo(const RecordEntry& e, std::ostream* os) {
    *os << "{" << e.Name << " | " << e.Value << " | " << e.Unit << "}";
}

namespace {

using testing::ExampleSheet;
using testing::RecordingBox;
using testing::WorkedExample;

// The example calculated as the window does it: its mode's captions, then
// "Calcular".
DesignSheet Calculated(const WorkedExample& example, bool traffic) {
    DesignSheet sheet = ExampleSheet(example, traffic);
    PavementTypeClick(sheet);
    RecordingBox box;
    Calculate(sheet, box.Box());
    EXPECT_TRUE(box.Texts.empty());
    return sheet;
}

const RecordEntry Common[] = {
    {"So", "0.29", ""}, {"PSI inicial", "4.2", ""}, {"PSI final", "2.5", ""}};

TEST(DesignRecord, ARigidDesignListsEveryInputWithItsUnitInTabOrder) {
    const DesignRecord record = RecordOf(Calculated(testing::RigidExample, false));
    EXPECT_EQ(record.Title,
              "Viandor " + std::string(Version) + " — Diseño de pavimentos AASHTO 1993");
    EXPECT_EQ(record.Pavement, (RecordEntry{"Tipo de Pavimento", "Pavimento rígido", ""}));
    EXPECT_EQ(record.Analysis,
              (RecordEntry{"Tipo de Análisis", testing::RigidDesignCaptions.Option2_0, ""}));
    EXPECT_EQ(record.Reliability, (RecordEntry{testing::ReliabilityName, "95 %  Zr=-1.645", ""}));
    const std::vector<RecordEntry> inputs{
        Common[0],
        Common[1],
        Common[2],
        {"k", "72", "pci"},
        {"Módulo de elasticidad del concreto - Ec (psi)", "5000000", "psi"},
        {"Módulo de rotura del concreto - Sc (psi)", "650", "psi"},
        {"Coeficiente de transmisión de carga - (J)", "3.2", ""},
        {"Coeficiente de drenaje - (Cd)", "1.0", ""},
        {"W18", "5100000", "ESAL"},
    };
    EXPECT_EQ(record.Inputs, inputs);
    EXPECT_EQ(record.ResultCaption, testing::RigidDesignCaptions.Frame6);
    EXPECT_EQ(record.Result, (RecordEntry{"D", "10.00", "plg"}));
    EXPECT_EQ(record.Observation, (RecordEntry{"Observaciones", "", ""}));
}

// The rigid inputs are greyed in flexible mode: the record leaves them out.
TEST(DesignRecord, AFlexibleTrafficRunLeavesOutTheRigidInputs) {
    DesignSheet sheet = ExampleSheet(testing::FlexibleExample, true);
    sheet.Text1 = "5000000"; // left over from a rigid design
    PavementTypeClick(sheet);
    Calculate(sheet, RecordingBox().Box());
    const DesignRecord record = RecordOf(sheet);
    EXPECT_EQ(record.Analysis.Value, "Calcular W18");
    const std::vector<RecordEntry> inputs{
        {"So", "0.35", ""},       {"PSI inicial", "4.2", ""},
        {"PSI final", "2.3", ""}, {"Mr", "5000", "psi"},
        {"SN", "5", ""},
    };
    EXPECT_EQ(record.Inputs, inputs);
    EXPECT_EQ(record.ResultCaption, testing::FlexibleTrafficCaptions.Frame6);
    EXPECT_EQ(record.Result, (RecordEntry{"W18", "5.18E+06", "ESAL"}));
}

TEST(DesignRecord, AResultOutsideTheNomographCarriesItsObservation) {
    const DesignRecord record = RecordOf(Calculated(testing::ThinFlexible, false));
    EXPECT_EQ(record.Result, (RecordEntry{"SN", "0.76", ""}));
    EXPECT_EQ(record.Observation.Name, "Observaciones");
    EXPECT_FALSE(record.Observation.Value.empty());
}

// Before any result the record lists only what is typed, and says there is
// no result.
TEST(DesignRecord, WithoutAResultOnlyTheTypedInputsAreListed) {
    DesignSheet sheet;
    StartUp(sheet);
    sheet.Text3 = "4.2";
    const DesignRecord record = RecordOf(sheet);
    EXPECT_EQ(record.Pavement.Value, "Pavimento flexible");
    EXPECT_EQ(record.Analysis.Value, testing::FlexibleDesignCaptions.Option2_0);
    EXPECT_EQ(record.Reliability.Value, "Reliability (R)");
    EXPECT_EQ(record.Inputs, (std::vector<RecordEntry>{{"PSI inicial", "4.2", ""}}));
    EXPECT_EQ(record.Result, (RecordEntry{"SN", "", ""}));
}

} // namespace
} // namespace viandor
