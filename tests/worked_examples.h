// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Designs worked to the last digit, as a user types them into the window,
// with the results the program shows: stated once here for the engine tests,
// the window tests and the benchmarks.

#include <string>

namespace viandor::testing {

// Combo1, Text2 (So), Text3 (PSIi), Text4 (PSIf).
struct CommonInputs {
    std::string Reliability, So, PSIi, PSIf;
};

// Text5 (k), Text1 (Ec), Text8 (Sc), Text9 (J), Text10 (Cd).
struct MaterialInputs {
    std::string k, Ec, Sc, J, Cd;
};

struct WorkedExample {
    bool Rigid;
    CommonInputs Common;
    std::string Mr;           // Text5 of a flexible pavement
    MaterialInputs Materials; // of a rigid pavement
    std::string W18;          // Text7 of the design run
    std::string Design;       // its result: SN or D
    int Trials;               // grid values its search tried
    std::string Slab;         // Text7 of the traffic run: SN or D ("" for none)
    std::string Traffic;      // its result: W18
};

inline const WorkedExample FlexibleExample{
    false,     {"95 %  Zr=-1.645", "0.35", "4.2", "2.3"}, "5000", {}, "5000000", "4.98", 498, "5",
    "5.18E+06"};

inline const WorkedExample RigidExample{true,      {"95 %  Zr=-1.645", "0.29", "4.2", "2.5"},
                                        "",        {"72", "5000000", "650", "3.2", "1.0"},
                                        "5100000", "10.00",
                                        86,        "10",
                                        "6.15E+06"};

// Results outside the nomograph's range, with its observation.
inline const WorkedExample ThinFlexible{
    false, {"50 %  Zr=-0.000", "0.45", "4.2", "2.5"}, "40000", {}, "50000", "0.76", 76, "", ""};

inline const WorkedExample ThickRigid{true,         {"99.99 %  Zr=-3.750", "0.6", "4.5", "4.0"},
                                      "",           {"10", "7000000", "500", "4.5", "0.6"},
                                      "1000000000", "70.50",
                                      690,          "5",
                                      "3.19E+01"};

// The thinnest slab: shown as the nomograph's minimum.
inline const WorkedExample MinimumRigid{true,    {"50 %  Zr=-0.000", "0.35", "4.2", "2.5"},
                                        "",      {"50", "5000000", "650", "3.2", "1.0"},
                                        "50000", "5.00 mín.",
                                        26,      "",
                                        ""};

// A stiff subgrade: the thickness search walks down the falling branch above
// b before it rises to the stop.
inline const WorkedExample StiffRigid{true,      {"95 %  Zr=-1.645", "0.35", "4.2", "2.5"},
                                      "",        {"500", "5000000", "650", "3.2", "1.0"},
                                      "5000000", "9.50",
                                      69,        "",
                                      ""};

// Minimum slabs with no grid thickness tried below the stop that falls short:
// the least traffic the walk down reaches already carries W18, or the first
// trial does, the traffic rising from there.
inline const WorkedExample LeastTrafficRigid{true,    {"50 %  Zr=-0.000", "0.35", "4.2", "2.5"},
                                             "",      {"500", "5000000", "650", "3.2", "1.0"},
                                             "50000", "5.00 mín.",
                                             10,      "",
                                             ""};

inline const WorkedExample FirstTrialRigid{true,    {"50 %  Zr=-0.000", "0.35", "1.5", "0.5"},
                                           "",      {"72", "5000000", "1200", "2.2", "1.3"},
                                           "50000", "5.00 mín.",
                                           1,       "",
                                           ""};

// The longest searches the accepted ranges allow; the flexible one's traffic
// run is the smallest traffic shown.
inline const WorkedExample LongestFlexible{false,      {"99.99 %  Zr=-3.750", "0.6", "4.5", "4.0"},
                                           "1000",     {},
                                           "50000000", "24.04",
                                           2404,       "1",
                                           "1.71E-01"};

inline const WorkedExample LongestRigid{true,
                                        {"99.99 %  Zr=-3.750", "0.6", "0.51", "0.01"},
                                        "",
                                        {"10", "7000000", "500", "4.5", "0.6"},
                                        "1000000000",
                                        "86.50",
                                        853,
                                        "",
                                        ""};

} // namespace viandor::testing
