// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout/record_check.h"

#include "engine/flexible.h"
#include "engine/modes.h"
#include "engine/numbers.h"
#include "engine/rigid.h"
#include "layout/record_values.h"

#include <array>
#include <string_view>

namespace viandor {
namespace {

// Each equation's terms as the manual writes them, in the order they are
// summed, written with a point; the equation is their sum. The rigid
// concrete term reads the inner ratio Q, stated just before it.
constexpr std::array<std::string_view, 4> FlexibleTermNames{
    "ZR·So", "9.36·log10(SN + 1) − 0.20", "log10(ΔPSI/2.7)/(0.40 + 1094/(SN + 1)^5.19)",
    "2.32·log10 Mr − 8.07"};
constexpr std::array<std::string_view, 4> RigidTermNames{
    "ZR·So", "7.35·log10(D + 1) − 0.06", "log10(ΔPSI/3)/(1 + 16240000/(D + 1)^8.46)",
    "(4.22 − 0.32·PSIf)·log10 Q"};
constexpr std::string_view RatioName =
    "Q = Sc·Cd·(D^0.75 − 1.132)/(215.63·J·(D^0.75 − 18.42/(Ec/k)^0.25))";

// Where the terms are taken, as the rows name the grid value.
constexpr std::string_view SearchStop = ", donde se detuvo la búsqueda";
constexpr std::string_view TrialBefore = " de la prueba anterior";
constexpr std::string_view RoundedUp = " redondeado a la media pulgada";
constexpr std::string_view MinimumShown = ", espesor mínimo reportado";
constexpr std::string_view SumName = "Suma de los términos";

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

std::string EquationOf(const std::array<std::string_view, 4>& names, std::string_view mark) {
    std::string equation = "log10 W18 =";
    for (std::string_view name : names)
        equation += (name == names.front() ? " " : " + ") + Marked(name, mark);
    return equation;
}

// A value of the check: four decimals, as a calculator shows it rounded.
std::string Decimals(double value, std::string_view mark) { return FormatDecimals(value, 4, mark); }

class Check {
public:
    Check(const DesignSheet& sheet, const Quantity& varied)
        : varied_(varied), mark_(sheet.DecimalMark) {}

    void Equation(const std::array<std::string_view, 4>& names, double traffic) {
        rows_.push_back({"Ecuación", EquationOf(names, mark_), {}});
        rows_.push_back({"log10 W18", Decimals(Log10(traffic), mark_), {}});
    }

    // The value the terms are taken at: typed, as the calculation read it;
    // reported, as the result shows it; a grid value of a search, to the
    // four decimals the terms have, since a slab's grid starts where the
    // equation has a value, off the tenths ("9,7835").
    enum Written { Typed, Reported, Searched };
    void Place(std::string_view where, double value, Written written) {
        const std::string unit(varied_.Unit);
        SIQuantity si = ToSI(value, unit, mark_);
        rows_.push_back({std::string(varied_.Symbol) + std::string(where),
                         written == Typed      ? FormatNumber(value, NumberPattern::Plain, mark_)
                         : written == Reported ? FormatNumber(value, NumberPattern::Fixed, mark_)
                                               : Decimals(value, mark_),
                         unit, std::move(si.Value), std::move(si.Unit)});
    }

    void Term(std::string_view name, double value) {
        rows_.push_back({Marked(name, mark_), Decimals(value, mark_), {}});
    }

    void Sum(double exponent) {
        rows_.push_back({std::string(SumName), Decimals(exponent, mark_), {}});
    }

    void Terms(const FlexibleTerms& t) {
        const viandor::Term* terms[] = {&t.ZrSo, &t.Structure, &t.Serviceability, &t.Subgrade};
        for (std::size_t i = 0; i < FlexibleTermNames.size(); ++i)
            Term(FlexibleTermNames[i], terms[i]->Net());
        Sum(t.Exponent);
    }

    void Terms(const RigidTerms& t) {
        Term(RigidTermNames[0], t.ZrSo.Net());
        Term(RigidTermNames[1], t.Thickness.Net());
        Term(RigidTermNames[2], t.Serviceability.Net());
        Term(RatioName, t.R);
        Term(RigidTermNames[3], t.Concrete.Net());
        Sum(t.Exponent);
    }

    std::vector<RecordEntry> Rows() && { return std::move(rows_); }

private:
    const Quantity& varied_;
    std::string mark_;
    std::vector<RecordEntry> rows_;
};

std::vector<RecordEntry> FlexibleCheck(const DesignSheet& sheet) {
    const FlexibleValues values = FlexibleValuesOf(sheet);
    Check check(sheet, StructuralNumber);
    check.Equation(FlexibleTermNames, sheet.W18);
    if (sheet.Option2[1]) {
        check.Place("", sheet.SN, Check::Typed);
        check.Terms(FlexibleTermsAt(values, sheet.SN));
        return std::move(check).Rows();
    }
    const FlexibleSearch search = FlexibleSN(values, sheet.W18);
    check.Place(SearchStop, search.SN, Check::Searched);
    check.Terms(FlexibleTermsAt(values, search.SN));
    if (search.Before) {
        check.Place(TrialBefore, *search.Before, Check::Searched);
        check.Sum(FlexibleTermsAt(values, *search.Before).Exponent);
    }
    return std::move(check).Rows();
}

std::vector<RecordEntry> RigidCheck(const DesignSheet& sheet) {
    const RigidValues values = RigidValuesOf(sheet);
    Check check(sheet, SlabThickness);
    check.Equation(RigidTermNames, sheet.W18);
    if (sheet.Option2[1]) {
        check.Place("", sheet.D, Check::Typed);
        check.Terms(RigidTermsAt(values, sheet.D));
        return std::move(check).Rows();
    }
    const RigidSearch search = RigidD(values, sheet.W18);
    check.Place(SearchStop, search.LastD, Check::Searched);
    check.Terms(RigidTermsAt(values, search.LastD));
    if (search.Before) {
        check.Place(TrialBefore, *search.Before, Check::Searched);
        check.Sum(RigidTermsAt(values, *search.Before).Exponent);
    }
    // The slab the result reports: the half inch the search's was rounded
    // up to, or the nomograph's thinnest shown in its place.
    const double shown = ShownSlab(sheet);
    check.Place(shown == sheet.D ? RoundedUp : MinimumShown, shown, Check::Reported);
    check.Terms(RigidTermsAt(values, shown));
    return std::move(check).Rows();
}

} // namespace

std::vector<RecordEntry> CheckOf(const DesignSheet& sheet) {
    return sheet.Option1[1] ? RigidCheck(sheet) : FlexibleCheck(sheet);
}

} // namespace viandor
