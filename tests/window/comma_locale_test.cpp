// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 under a regional setting whose decimal mark is a comma (run with
// LC_ALL=es_CO.UTF-8): results are written with the comma, and typed numbers
// are read with either mark, although QApplication has switched the C
// library to that locale. So "4,5" and "4.5" are both four and a half; a
// result shown with the comma and typed back reads as shown; and the texts
// the program writes itself ("5.00 mín.", the reliability labels) keep their
// point.

#include "form_fixture.h"
#include "tests/expected_texts.h"
#include "window/look.h"

#include <QLabel>
#include <QLocale>

#include <clocale>
#include <string>
#include <vector>

using namespace viandor;
using namespace viandor::testing;

namespace {

QString WithComma(const std::string& result) { return Text(result).replace('.', ','); }

} // namespace

class CommaLocaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;
    std::vector<Warning> warnings;

private slots:
    void initTestCase() {
        UseLayoutLook();
        // Both the desktop's mark and the C library's are the comma here.
        // Qt takes the environment's C locale on Unix only; take it anywhere.
        std::setlocale(LC_ALL, "");
        QCOMPARE(QLocale::system().decimalPoint(), QString(","));
        QCOMPARE(std::string(std::localeconv()->decimal_point), std::string(","));
    }
    void init() {
        form = OpenForm1(warnings);
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    // The guide's examples typed entirely with commas give their figures.
    void examplesTypedWithCommas_data() {
        QTest::addColumn<const WorkedExample*>("example");
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<QString>("result");
        QTest::newRow("flexible design")
            << &FlexibleExample << false << WithComma(FlexibleExample.Design);
        QTest::newRow("flexible traffic")
            << &FlexibleExample << true << WithComma(FlexibleExample.Traffic);
        QTest::newRow("rigid design") << &RigidExample << false << WithComma(RigidExample.Design);
        QTest::newRow("rigid traffic") << &RigidExample << true << WithComma(RigidExample.Traffic);
    }
    void examplesTypedWithCommas() {
        QFETCH(const WorkedExample*, example);
        QFETCH(bool, traffic);
        QFETCH(QString, result);
        ChooseMode(*form, example->Rigid, traffic);
        Fill(*form, TypedWithMark(EntriesOf(*example, traffic), ","));
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(Result(*form), result);
    }

    // A loss of exactly 0.5 passes only when both serviceability values are
    // read whole, whichever mark each was typed with.
    void serviceabilityWithEitherMark_data() {
        QTest::addColumn<QString>("psiInitial");
        QTest::addColumn<QString>("psiFinal");
        QTest::addColumn<double>("readInitial");
        QTest::addColumn<double>("readFinal");
        QTest::addColumn<QString>("refusal"); // empty: none
        QTest::newRow("4.5 and 4.0") << "4.5"
                                     << "4.0" << 4.5 << 4.0 << "";
        QTest::newRow("4,5 and 4,0") << "4,5"
                                     << "4,0" << 4.5 << 4.0 << "";
        QTest::newRow("4,5 and 4.0") << "4,5"
                                     << "4.0" << 4.5 << 4.0 << "";
        QTest::newRow("a second mark ends the number") << "4,5,1"
                                                       << "4.0.9" << 4.5 << 4.0 << "";
        QTest::newRow("4,4 and 4,0: too small a loss")
            << "4,4"
            << "4,0" << 4.4 << 4.0 << ServiceabilityMessage;
    }
    void serviceabilityWithEitherMark() {
        QFETCH(QString, psiInitial);
        QFETCH(QString, psiFinal);
        QFETCH(double, readInitial);
        QFETCH(double, readFinal);
        QFETCH(QString, refusal);
        TypeExample(*form, FlexibleExample, false);
        Fill(*form, {{"Text3", psiInitial}, {"Text4", psiFinal}});
        Press(*form, "Command1");
        QCOMPARE(form->Sheet().PSIi, readInitial);
        QCOMPARE(form->Sheet().PSIf, readFinal);
        if (refusal.isEmpty()) {
            QVERIFY(warnings.empty());
            QCOMPARE(Result(*form), QString("7,56"));
        } else {
            QCOMPARE(warnings.size(), std::size_t(1));
            QCOMPARE(Text(warnings[0].Text), refusal);
        }
    }

    // Each result, typed back into the other analysis, reads as shown.
    void aResultTypedBackReadsAsShown() {
        TypeExample(*form, FlexibleExample, true);
        Press(*form, "Command1");
        const QString traffic = Result(*form);
        QCOMPARE(traffic, WithComma(FlexibleExample.Traffic));

        Choose(*form, "Option2_0");
        Type(*form, "Text7", traffic);
        Press(*form, "Command1");
        QCOMPARE(form->Sheet().W18, 5180000.0);
        const QString design = Result(*form);
        QVERIFY2(design.contains(','), qPrintable(design));

        Choose(*form, "Option2_1");
        Type(*form, "Text7", design);
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(form->Sheet().SN, QString(design).replace(',', '.').toDouble());
    }

    void theProgramsOwnTextsKeepTheirPoint() {
        auto* combo = Find<QComboBox>(*form, "Combo1");
        QCOMPARE(combo->itemText(11), QString("95 %  Zr=-1.645"));
        QCOMPARE(combo->itemText(16), QString("99.9 %  Zr=-3.090"));

        TypeExample(*form, MinimumRigid, false);
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(Result(*form), Text(MinimumRigid.Design));
    }
};

QTEST_MAIN(CommaLocaleTest)
#include "comma_locale_test.moc"
