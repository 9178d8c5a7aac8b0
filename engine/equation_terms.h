// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The terms of a design equation's exponent, log10 W18, as the program sums
// them, so that a record can show the very numbers that were added.

#include <initializer_list>

namespace viandor {

// One term of the exponent. Some terms of the equations carry a constant
// ("9.36·log10(SN + 1) − 0.20"); the sum adds Value and then subtracts Minus,
// two roundings, exactly as the equation reads left to right. Keeping the two
// parts apart is what lets the exponent stay the same double it always was.
struct Term {
    double Value;
    double Minus = 0; // 0 for a term with no constant
    // The term as a reader reckons it; one rounding away from what the sum
    // took, far below the fourth decimal.
    double Net() const { return Value - Minus; }
};

// The exponent: the first term's Value, then each Minus subtracted and each
// following Value added, left to right. Subtracting a Minus of 0 gives back
// the running sum to the bit, so the terms with no constant add nothing.
inline double SumLeftToRight(std::initializer_list<Term> terms) {
    const Term* term = terms.begin();
    double sum = term->Value;
    sum = sum - term->Minus;
    for (++term; term != terms.end(); ++term) {
        sum = sum + term->Value;
        sum = sum - term->Minus;
    }
    return sum;
}

} // namespace viandor
