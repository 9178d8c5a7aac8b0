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
#include <cmath>
#include <optional>

namespace viandor {
namespace {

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
        : sheet_(sheet), mark_(sheet.DecimalMark), target_(IntegerPart(traffic)) {
        check_.EquationTerms.push_back("log10 W18 = " + Marked(terms[0], mark_));
        for (std::size_t i = 1; i < terms.size(); ++i)
            check_.EquationTerms.push_back("+ " + Marked(terms[i], mark_));
        for (const std::string& term : check_.EquationTerms)
            check_.Equation += (check_.Equation.empty() ? "" : " ") + term;
        check_.Target = Decimals(Log10(traffic), mark_);
        check_.Symbol = varied.Symbol;
        check_.Unit = varied.Unit;
        for (std::string_view term : terms)
            check_.TermNames.push_back(Marked(term, mark_));
    }

    void WithRatio() { check_.Ratio = Marked(RatioText, mark_); }

    // A place with the terms there (added by Terms), or with their sum alone.
    void Place(std::string_view role, double value, WrittenAs written, double sumAlone = 0) {
        check_.Places.push_back(
            {std::string(role),
             written == WrittenAs::Typed      ? Written(value, NumberPattern::Plain, mark_)
             : written == WrittenAs::Reported ? Written(value, NumberPattern::Fixed, mark_)
                                              : Decimals(value, mark_),
             ToSI(value, check_.Unit, mark_),
             {},
             {},
             std::nullopt,
             {},
             {}});
        Summed(sumAlone);
    }

    void Terms(std::initializer_list<double> values, double exponent,
               std::optional<double> ratio = std::nullopt) {
        CheckPlace& place = check_.Places.back();
        for (double value : values)
            place.Terms.push_back(Decimals(value, mark_));
        if (ratio)
            place.Ratio = Decimals(*ratio, mark_);
        Summed(exponent);
    }

    // The traffic the last place carries against the design's, and the
    // line that concludes: at the value the result reports, written as it
    // reports it.
    void Concluded(const Figure& reported, std::string_view rule = {}) {
        const CheckPlace& place = check_.Places.back();
        const std::string carries = std::string(CarriedName) + " " + check_.Symbol + " = " +
                                    reported.Text + (check_.Unit.empty() ? "" : " ") + check_.Unit +
                                    ", " + place.Carried.Text + " ESAL";
        if (sheet_.RatingTraffic()) {
            check_.Verdict = carries;
            return;
        }
        const bool enough = place.Carried.Cell.Value >= target_;
        check_.Verdict = "W18 de diseño " + Whole(target_) + " ESAL " + (enough ? "≤ " : "> ") +
                         carries + (enough ? ": cumple" : ": no cumple");
        if (!rule.empty())
            check_.Verdict += "; " + std::string(rule);
    }

    RecordCheck Done() && { return std::move(check_); }

private:
    std::string Whole(double value) const {
        return Written(value, NumberPattern::Plain, mark_).Text;
    }

    // The place's sum, the whole traffic it carries as the searches cut it,
    // and, in a design, how that traffic stands against the one asked for.
    void Summed(double exponent) {
        CheckPlace& place = check_.Places.back();
        place.Sum = Decimals(exponent, mark_);
        const double carried = IntegerPart(std::pow(10.0, exponent));
        place.Carried = Written(carried, NumberPattern::Plain, mark_);
        if (!sheet_.RatingTraffic())
            place.Standing = carried >= target_ ? "≥ " + Whole(target_) + ": alcanza"
                                                : "< " + Whole(target_) + ": no alcanza";
    }

    const DesignSheet& sheet_;
    std::string mark_;
    double target_;
    RecordCheck check_;
};

void Add(Check& check, const FlexibleTerms& t) {
    check.Terms({t.ZrSo.Net(), t.Structure.Net(), t.Serviceability.Net(), t.Subgrade.Net()},
                t.Exponent);
}

void Add(Check& check, const RigidTerms& t) {
    check.Terms({t.ZrSo.Net(), t.Thickness.Net(), t.Serviceability.Net(), t.Concrete.Net()},
                t.Exponent, t.Q);
}

// Where the design search went, as the calculation left it on the sheet:
// the sum at the grid value before the stop, where there is one, then the
// terms at the stop. `at` gives the terms. A slab's search that walked down
// the curve's falling branch and stopped at its foot says so.
template <class TermsAt>
void Searched(Check& check, const TermsAt& at, const DesignSheet& sheet) {
    if (sheet.TrialBefore)
        check.Place(TrialBeforeRole, *sheet.TrialBefore, WrittenAs::Searched,
                    at(*sheet.TrialBefore).Exponent);
    const bool foot = sheet.Rigid() && !sheet.TrialBefore && sheet.Trials > 1;
    check.Place(foot ? FallingBranchRole : LastTrialRole, sheet.LastTrial, WrittenAs::Searched);
    Add(check, at(sheet.LastTrial));
}

RecordCheck FlexibleCheck(const DesignSheet& sheet) {
    const FlexibleValues values = FlexibleValuesOf(sheet);
    const auto at = [&values](double SN) { return FlexibleTermsAt(values, SN); };
    Check check(sheet, StructuralNumber, FlexibleTermTexts, sheet.W18);
    const double SN = sheet.SN;
    if (sheet.RatingTraffic()) {
        check.Place("", SN, WrittenAs::Typed);
        Add(check, at(SN));
        check.Concluded(Written(SN, NumberPattern::Plain, sheet.DecimalMark));
    } else {
        Searched(check, at, sheet);
        check.Concluded(Written(SN, StructuralNumber.Pattern, sheet.DecimalMark));
    }
    return std::move(check).Done();
}

RecordCheck RigidCheck(const DesignSheet& sheet) {
    const RigidValues values = RigidValuesOf(sheet);
    const auto at = [&values](double D) { return RigidTermsAt(values, D); };
    Check check(sheet, SlabThickness, RigidTermTexts, sheet.W18);
    check.WithRatio();
    if (sheet.RatingTraffic()) {
        check.Place("", sheet.D, WrittenAs::Typed);
        Add(check, at(sheet.D));
        check.Concluded(Written(sheet.D, NumberPattern::Plain, sheet.DecimalMark));
        return std::move(check).Done();
    }
    Searched(check, at, sheet);
    // The slab adopted: the half inch the search's was rounded up to, or
    // the nomograph's thinnest in its place.
    const double shown = ShownSlab(sheet);
    const bool minimum = AtMinimumSlab(sheet);
    check.Place(minimum ? MinimumSlabNote : RoundedUpRole, shown, WrittenAs::Reported);
    Add(check, at(shown));
    check.Concluded(Written(shown, NumberPattern::Fixed, sheet.DecimalMark),
                    minimum ? MinimumSlabRule : std::string_view());
    return std::move(check).Done();
}

} // namespace

RecordCheck CheckOf(const DesignSheet& sheet) {
    return sheet.Rigid() ? RigidCheck(sheet) : FlexibleCheck(sheet);
}

} // namespace viandor
