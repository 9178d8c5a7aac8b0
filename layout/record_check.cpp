// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_check.h"

#include "engine/flexible.h"
#include "engine/numbers.h"
#include "engine/rigid.h"
#include "layout/mode_view.h"
#include "layout/record_values.h"

#include <array>
#include <optional>

namespace viandor {
namespace {

// What a value the terms are taken at is to the search.
constexpr std::string_view TrialBefore = "prueba anterior";
constexpr std::string_view LastTrial = "última prueba";
constexpr std::string_view RoundedUp = "redondeado";

// The manual's point turned into the sheet's decimal mark.
std::string Marked(std::string_view text, std::string_view mark) {
    std::string out;
    for (char c : text)
        if (c == '.')
            out += mark;
        else
            out += c;
    return out;
}

// A value of the check: four decimals, as a calculator shows it rounded.
Figure Decimals(double value, std::string_view mark) { return Written(value, 4, mark); }

// How a place's value is written: typed, as the calculation read it;
// reported, as the result shows it ("0.00"); a grid value of a search, to
// the four decimals the terms have, since a slab's grid starts where the
// equation has a value, off the tenths ("9,7835").
enum class WrittenAs { Typed, Reported, Searched };

class Check {
public:
    Check(const DesignSheet& sheet, const Quantity& varied,
          const std::array<std::string_view, 4>& terms, double traffic)
        : mark_(sheet.DecimalMark) {
        check_.Equation = "log10 W18 = " + Marked(terms[0], mark_);
        for (std::size_t i = 1; i < terms.size(); ++i)
            check_.Equation += " + " + Marked(terms[i], mark_);
        check_.Target = Decimals(Log10(traffic), mark_);
        check_.Symbol = varied.Symbol;
        check_.Unit = varied.Unit;
        for (std::string_view term : terms)
            check_.TermNames.push_back(Marked(term, mark_));
    }

    void RatioBeforeTheLastTerm() {
        check_.Ratio = Marked(RatioText, mark_);
        check_.TermNames.insert(check_.TermNames.end() - 1, std::string(RatioName));
    }

    // A place with the terms there (added by Terms), or with their sum alone.
    void Place(std::string_view role, double value, WrittenAs written, double sumAlone = 0) {
        check_.Places.push_back(
            {std::string(role),
             written == WrittenAs::Typed      ? Written(value, NumberPattern::Plain, mark_)
             : written == WrittenAs::Reported ? Written(value, NumberPattern::Fixed, mark_)
                                              : Decimals(value, mark_),
             ToSI(value, check_.Unit, mark_),
             {},
             Decimals(sumAlone, mark_)});
    }

    void Terms(std::initializer_list<double> values, double exponent) {
        CheckPlace& place = check_.Places.back();
        for (double value : values)
            place.Terms.push_back(Decimals(value, mark_));
        place.Sum = Decimals(exponent, mark_);
    }

    RecordCheck Done() && { return std::move(check_); }

private:
    std::string mark_;
    RecordCheck check_;
};

void Add(Check& check, const FlexibleTerms& t) {
    check.Terms({t.ZrSo.Net(), t.Structure.Net(), t.Serviceability.Net(), t.Subgrade.Net()},
                t.Exponent);
}

void Add(Check& check, const RigidTerms& t) {
    check.Terms({t.ZrSo.Net(), t.Thickness.Net(), t.Serviceability.Net(), t.Q, t.Concrete.Net()},
                t.Exponent);
}

// Where the design search went, as the calculation left it on the sheet:
// the sum at the grid value before the stop, where there is one, then the
// terms at the stop. `at` gives the terms.
template <class TermsAt>
void Searched(Check& check, const TermsAt& at, const DesignSheet& sheet) {
    if (sheet.TrialBefore)
        check.Place(TrialBefore, *sheet.TrialBefore, WrittenAs::Searched,
                    at(*sheet.TrialBefore).Exponent);
    check.Place(LastTrial, sheet.LastTrial, WrittenAs::Searched);
    Add(check, at(sheet.LastTrial));
}

RecordCheck FlexibleCheck(const DesignSheet& sheet) {
    const FlexibleValues values = FlexibleValuesOf(sheet);
    const auto at = [&values](double SN) { return FlexibleTermsAt(values, SN); };
    Check check(sheet, StructuralNumber, FlexibleTermTexts, sheet.W18);
    if (sheet.RatingTraffic()) {
        check.Place("", sheet.SN, WrittenAs::Typed);
        Add(check, at(sheet.SN));
    } else {
        Searched(check, at, sheet);
    }
    return std::move(check).Done();
}

RecordCheck RigidCheck(const DesignSheet& sheet) {
    const RigidValues values = RigidValuesOf(sheet);
    const auto at = [&values](double D) { return RigidTermsAt(values, D); };
    Check check(sheet, SlabThickness, RigidTermTexts, sheet.W18);
    check.RatioBeforeTheLastTerm();
    if (sheet.RatingTraffic()) {
        check.Place("", sheet.D, WrittenAs::Typed);
        Add(check, at(sheet.D));
        return std::move(check).Done();
    }
    Searched(check, at, sheet);
    // The slab the result reports: the half inch the search's was rounded
    // up to, or the nomograph's thinnest shown in its place.
    const double shown = ShownSlab(sheet);
    check.Place(AtMinimumSlab(sheet) ? MinimumSlabNote : RoundedUp, shown, WrittenAs::Reported);
    Add(check, at(shown));
    return std::move(check).Done();
}

} // namespace

RecordCheck CheckOf(const DesignSheet& sheet) {
    return sheet.Rigid() ? RigidCheck(sheet) : FlexibleCheck(sheet);
}

} // namespace viandor
