// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The range checks of both pavements share one test body (calculate_test.cpp);
// each input's cases are instantiated beside the other tests of its branch.

#include "sheets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace viandor::testing {

// One sheet pressed "Calcular" on, and the one refusal it must meet ("" for
// none, so the run shows a result).
struct RangeCase {
    DesignSheet Sheet;
    std::string Message;
};

inline void PrintTo(const RangeCase& c, std::ostream* os) {
    const DesignSheet& s = c.Sheet;
    for (const std::string* text :
         {&s.Texts.Reliability, &s.Texts.So, &s.Texts.PSIi, &s.Texts.PSIf, &s.Texts.Subgrade,
          &s.Texts.Ec, &s.Texts.Sc, &s.Texts.J, &s.Texts.Cd, &s.Texts.AnalysisInput})
        *os << '"' << *text << "\" ";
    *os << (c.Message.empty() ? "accepted" : c.Message);
}

class RangeChecks : public ::testing::TestWithParam<RangeCase> {};

} // namespace viandor::testing
