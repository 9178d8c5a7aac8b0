// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts the program must show, written out here once for every test: the
// refusals of "Calcular" and their box's title, the observations under the
// result, the captions each mode sets, what a screen reader says of each
// control, and the design record of the guide's rigid design. Stated
// literally, never taken from the code under test; the browser tests read
// them through tests/web/test_data_json.

#include <string>
#include <string_view>

namespace viandor::testing {

// The title of the warning box through which "Calcular" refuses.
inline constexpr const char* WarningTitleText = "Viandor Error";

// The warning box's text when "Calcular" refuses a design.
inline constexpr const char* ReliabilityMessage =
    "Debe seleccionar un valor de confiabilidad (R%) para el diseño.";
inline constexpr const char* SoMessage = "Rango de la desviación estándar total (So): 0.2 - 0.6";
inline constexpr const char* ServiceabilityMessage =
    "Revise los valores de serviciabilidad. Rango de la pérdida de serviciabilidad: 0.5 - 3.0";
inline constexpr const char* MrMessage =
    "Rango del módulo resiliente efectivo de la subrasante (Mr): 1000 - 40000 (psi)";
inline constexpr const char* SNMessage = "Rango para el número estructural (SN): 1 - 9";
inline constexpr const char* FlexibleW18Message =
    "Rango del tránsito (W18): 0.05 - 50 millones (ESAL)";
inline constexpr const char* KMessage =
    "Rango del módulo de reacción efectivo de la subrasante (k): 10 - 800 (pci)";
inline constexpr const char* EcMessage =
    "Rango del módulo de elasticidad del concreto (Ec): 3 - 7 millones (psi)";
inline constexpr const char* ScMessage =
    "Rango del módulo de rotura del concreto (Sc): 500 - 1200 (psi)";
inline constexpr const char* JMessage =
    "Rango del coeficiente de transferencia de carga (J): 2.2 - 4.5";
inline constexpr const char* CdMessage = "Rango del coeficiente de drenaje (Cd): 0.6 - 1.3";
inline constexpr const char* DMessage = "Rango del espesor de losa (D): 5 - 14 (plg)";
inline constexpr const char* RigidW18Message =
    "Rango de aplicaciones de ejes equivalentes de 18 kips: 0.05 - 1000 millones";
// Serviceability values far off the 0 to 5 scale, refused by the rigid branch.
inline constexpr const char* OffScaleMessage =
    "Revise los valores de serviciabilidad: con estos PSI inicial y PSI final el cálculo del "
    "pavimento rígido sale del rango numérico. Use valores de la escala usual (0 - 5).";

// The refusal of a field holding two figures with a tab or a line break
// between them (a paste of several spreadsheet cells), naming the field by
// its label ("PSI inicial") or its symbol ("So", "Mr", "W18"...).
inline std::string SeveralCellsMessage(std::string_view field) {
    return "El campo " + std::string(field) +
           " tiene más de un valor, separados por un tabulador o un salto de línea, como al "
           "pegar varias celdas. Escriba un solo valor.";
}

// The refusals of the range checks, for a check that any of them will do
// (the off-scale one comes from the rigid branch alone).
inline constexpr const char* Refusals[] = {
    ReliabilityMessage, SoMessage, ServiceabilityMessage,
    MrMessage,          SNMessage, FlexibleW18Message,
    KMessage,           EcMessage, ScMessage,
    JMessage,           CdMessage, DMessage,
    RigidW18Message,
};

// The observation (Label12) beside a result outside the nomograph's range.
// "(W18)por" without a blank is the program's own text.
inline constexpr const char* FlexibleTrafficWarning =
    "ADVERTENCIA: Tránsito (W18) por fuera del rango del nomograma AASHTO (0.05 - 50 millones ESAL)";
inline constexpr const char* SNWarning =
    "ADVERTENCIA: Número estructural (SN) por fuera del rango del nomograma AASHTO (1 - 9)";
inline constexpr const char* RigidTrafficWarning =
    "ADVERTENCIA: Tránsito (W18)por fuera del rango del nomograma AASHTO (0.05 - 1000 millones ESAL)";
inline constexpr const char* ThicknessWarning =
    "ADVERTENCIA: Espesor de losa (D) por fuera del rango del nomograma AASHTO (5 - 14 plg)";
inline constexpr const char* MinimumWarning =
    "ADVERTENCIA: Se reporta el espesor mínimo de losa del rango del nomograma AASHTO";

// The captions the pavement and analysis clicks set.
struct ModeCaptions {
    const char *Frame4, *Label4, *Label5, *Option2_0, *Label7, *Label6, *Frame6;
};

inline constexpr ModeCaptions FlexibleDesignCaptions{"Módulo resiliente de la subrasante",
                                                     "Mr",
                                                     "psi",
                                                     "Calcular SN",
                                                     "W18 =",
                                                     "SN =",
                                                     "Número Estructural"};
inline constexpr ModeCaptions FlexibleTrafficCaptions{"Módulo resiliente de la subrasante",
                                                      "Mr",
                                                      "psi",
                                                      "Calcular SN",
                                                      "SN =",
                                                      "W18 =",
                                                      "Ejes de 18 kips"};
inline constexpr ModeCaptions RigidDesignCaptions{"Módulo de reacción de la subrasante",
                                                  "k",
                                                  "pci",
                                                  "Calcular D",
                                                  "W18 =",
                                                  "D =",
                                                  "Espesor de losa (plg)"};
inline constexpr ModeCaptions RigidTrafficCaptions{"Módulo de reacción de la subrasante",
                                                   "k",
                                                   "pci",
                                                   "Calcular D",
                                                   "D =",
                                                   "W18 =",
                                                   "Ejes de 18 kips"};

// What a screen reader says of a control: its name and description.
struct SpokenControl {
    const char* Control;
    std::string Name, Description;
};

// Named one by one where the design record lists the inputs by them.
inline const std::string ReliabilityName = "Confiabilidad (R)";
inline const std::string SoName = "So";
inline const std::string InitialPSIName = "PSI inicial";
inline const std::string FinalPSIName = "PSI final";
inline const std::string JName = "Coeficiente de transmisión de carga - (J)";
inline const std::string CdName = "Coeficiente de drenaje - (Cd)";
// The record names these inputs as the manual does, not by their captions.
inline const std::string SoRecordName = "Desviación estándar total - So";
inline const std::string MrRecordName = "Módulo resiliente efectivo de la subrasante - Mr";
inline const std::string KRecordName = "Módulo de reacción efectivo de la subrasante - k";
inline const std::string JRecordName = "Coeficiente de transferencia de carga - J";
inline const std::string CdRecordName = "Coeficiente de drenaje - Cd";
inline const std::string ReliabilityFrameCaption = "Confiabilidad (R) y Desviación estándar (So)";
inline const std::string RigidFrameCaption = "Información adicional para pavimentos rígidos";

// The same with either pavement.
inline const SpokenControl SpokenInBothModes[] = {
    {"Combo1", ReliabilityName, ReliabilityFrameCaption},
    {"Text2", SoName, ReliabilityFrameCaption},
    {"Text3", InitialPSIName, "Serviciabilidad inicial y final"},
    {"Text4", FinalPSIName, "Serviciabilidad inicial y final"},
    {"Text7", FlexibleDesignCaptions.Label7, "Tipo de Análisis"},
    {"Option1_0", "Pavimento flexible", ""},
    {"Option1_1", "Pavimento rígido", ""},
    {"Option2_1", "Calcular W18", ""},
    {"Command1", "Calcular", ""},
    {"Command2", "Salir", ""},
};

// The inputs only a rigid pavement reads (greyed for a flexible one).
inline const SpokenControl SpokenRigidInputs[] = {
    {"Text1", "Módulo de elasticidad del concreto - Ec (psi)", RigidFrameCaption + ". Unidad: psi"},
    {"Text8", "Módulo de rotura del concreto - Sc (psi)", RigidFrameCaption + ". Unidad: psi"},
    {"Text9", JName, RigidFrameCaption},
    {"Text10", CdName, RigidFrameCaption},
};

// What differs by pavement: the subgrade input (named by its caption,
// described by its frame and unit), the design option and the result, as
// the design captions show them.
inline const SpokenControl SpokenFlexible[] = {
    {"Text5", FlexibleDesignCaptions.Label4,
     std::string(FlexibleDesignCaptions.Frame4) + ". Unidad: " + FlexibleDesignCaptions.Label5},
    {"Option2_0", FlexibleDesignCaptions.Option2_0, ""},
    {"Text6", FlexibleDesignCaptions.Label6, FlexibleDesignCaptions.Frame6},
};
inline const SpokenControl SpokenRigid[] = {
    {"Text5", RigidDesignCaptions.Label4,
     std::string(RigidDesignCaptions.Frame4) + ". Unidad: " + RigidDesignCaptions.Label5},
    {"Option2_0", RigidDesignCaptions.Option2_0, ""},
    {"Text6", RigidDesignCaptions.Label6, RigidDesignCaptions.Frame6},
};

// The design record: its heading after the program's name and `version`,
// its table's headings, what it says of its state and of a reliability
// that is none of the list's, and what a face says once it has copied it or
// the result, or where the browser refused.
inline std::string RecordHeading(std::string_view version) {
    return "Viandor " + std::string(version) + " — Diseño de pavimentos AASHTO 1993";
}
inline constexpr const char* RecordHeadings[] = {
    "Magnitud", "Valor", "Unidad", "Valor SI", "Unidad SI", "Valor técnico", "Unidad técnica"};
inline constexpr const char* NoResultText = "Sin resultado calculado";
inline constexpr const char* DataChangedText =
    "Los datos cambiaron después del último cálculo; este resultado corresponde a los datos "
    "listados";
inline constexpr const char* NoLevelChosenText = "ningún nivel elegido";
inline constexpr const char* RecordCopiedText = "Registro copiado";
inline constexpr const char* ResultCopiedText = "Resultado copiado";
inline constexpr const char* ClipboardRefusedText =
    "El navegador no permitió usar el portapapeles; no se copió nada";

// A row of the record: quantity, value, unit, SI value, SI unit.
struct RecordCells {
    std::string Name, Value, Unit, SIValue, SIUnit;
    std::string TechnicalValue = "", TechnicalUnit = "";
};

// The lines a memo fills in by hand, first in every copy with empty values
// and on the printed page with lines to write on.
inline const RecordCells RecordProjectRows[] = {
    {"Proyecto", "", "", "", ""},
    {"Tramo", "", "", "", ""},
    {"Elaborado por", "", "", "", ""},
    {"Revisado por", "", "", "", ""},
};

// The record of the guide's rigid design, its numbers written with ".".
inline const RecordCells RigidExampleRecord[] = {
    {"Tipo de Pavimento", "Pavimento rígido", "", "", ""},
    {"Tipo de Análisis", RigidDesignCaptions.Option2_0, "", "", ""},
    {ReliabilityName, "95", "%", "", ""},
    {SoRecordName, "0.29", "", "", ""},
    {InitialPSIName, "4.2", "", "", ""},
    {FinalPSIName, "2.5", "", "", ""},
    {KRecordName, "72", RigidDesignCaptions.Label5, "19.5", "MPa/m"},
    {"Módulo de elasticidad del concreto - Ec", "5000000", "psi", "34500", "MPa", "352000",
     "kg/cm²"},
    {"Módulo de rotura del concreto - Sc", "650", "psi", "4.48", "MPa", "45.7", "kg/cm²"},
    {JRecordName, "3.2", "", "", ""},
    {CdRecordName, "1", "", "", ""},
    {"W18", "5100000", "ESAL", "", ""},
    {"ZR", "-1.645", "", "", ""},
    {"ΔPSI", "1.7", "", "", ""},
    {"D", "10.00", "plg", "25.4", "cm"},
};

// Its check, the rows after those above: the sum at the grid value before
// the one the search stopped at, the terms there and at the slab adopted,
// each with the whole traffic it carries against 5100000, and the verdict.
inline const RecordCells RigidExampleCheck[] = {
    {"Comprobación", "", "", "", ""},
    {"Ecuación",
     "log10 W18 = ZR·So + 7.35·log10(D + 1) − 0.06 + log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46) + "
     "(4.22 − 0.32·PSIf)·log10 Q",
     "", "", ""},
    {"Cociente Q", "Sc·Cd·(D^0.75 − 1.132)/(215.63·J·(D^0.75 − 18.42/(Ec/k)^0.25))", "", "", ""},
    {"log10 W18", "6.7076", "", "", ""},
    {"D, iteración anterior", "9.6835", "plg", "24.6", "cm"},
    {"Suma de los términos", "6.6972", "", "", ""},
    {"W18 que soporta", "4979706", "ESAL", "", ""},
    {"Frente al W18 de diseño", "< 5100000: no alcanza", "", "", ""},
    {"D, iteración final", "9.7835", "plg", "24.9", "cm"},
    {"ZR·So", "-0.4770", "", "", ""},
    {"7.35·log10(D + 1) − 0.06", "7.5308", "", "", ""},
    {"log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46)", "-0.2395", "", "", ""},
    {"(4.22 − 0.32·PSIf)·log10 Q", "-0.0878", "", "", ""},
    {"Suma de los términos", "6.7264", "", "", ""},
    {"Cociente Q", "0.9426", "", "", ""},
    {"W18 que soporta", "5325595", "ESAL", "", ""},
    {"Frente al W18 de diseño", "≥ 5100000: alcanza", "", "", ""},
    {"D, espesor adoptado (redondeado al ½ plg superior)", "10.00", "plg", "25.4", "cm"},
    {"ZR·So", "-0.4770", "", "", ""},
    {"7.35·log10(D + 1) − 0.06", "7.5942", "", "", ""},
    {"log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46)", "-0.2406", "", "", ""},
    {"(4.22 − 0.32·PSIf)·log10 Q", "-0.0878", "", "", ""},
    {"Suma de los términos", "6.7887", "", "", ""},
    {"Cociente Q", "0.9426", "", "", ""},
    {"W18 que soporta", "6147824", "ESAL", "", ""},
    {"Frente al W18 de diseño", "≥ 5100000: alcanza", "", "", ""},
    {"Conclusión",
     "W18 de diseño 5100000 ESAL ≤ W18 que soporta D = 10.00 plg, 6147824 ESAL: cumple", "", "",
     ""},
};

} // namespace viandor::testing
