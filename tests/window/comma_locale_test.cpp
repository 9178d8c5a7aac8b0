// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 under a regional setting whose decimal mark is a comma (run with
// LC_ALL=es_CO.UTF-8): results are written with the comma, while typed
// numbers are still read with "." alone, although QApplication has switched
// the C library to that locale. So "4.5" is four and a half and "4,5" is
// four; a result shown with the comma and typed back reads only up to the
// comma; and the texts the program writes itself ("5.00 mín.", the
// reliability labels) keep their point.

#include "form_fixture.h"
#include "window/look.h"

#include <QLabel>
#include <QLocale>

#include <clocale>
#include <string>
#include <vector>

using namespace viandor;
using namespace viandor::testing;

namespace {

const QString ServiceabilityMessage =
    "Revise los valores de serviciabilidad. Rango de la pérdida de serviciabilidad: 0.5 - 3.0";
const std::string TrafficMessage = "Rango del tránsito (W18): 0.05 - 50 millones (ESAL)";

} // namespace

class CommaLocaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::vector<Warning> warnings;

    // The flexible example's design run with these serviceability values and Text7.
    static Entries FlexibleInputs(const QString& psiInitial, const QString& psiFinal,
                                  const QString& text7) {
        return With(
            With(With(EntriesOf(FlexibleExample, false), "Text3", psiInitial), "Text4", psiFinal),
            "Text7", text7);
    }

    static QString WithComma(const std::string& result) { return Text(result).replace('.', ','); }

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
        warnings.clear();
        form = OpenForm1();
        QVERIFY(form);
        RecordWarnings(*form, warnings);
    }
    void cleanup() { form.reset(); }

    // Each row types a flexible design or traffic run. A loss of exactly 0.5
    // passes only when both serviceability values are read with ".".
    void typedRunsUnderTheComma_data() {
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<QString>("psiInitial");
        QTest::addColumn<QString>("psiFinal");
        QTest::addColumn<QString>("text7");
        QTest::addColumn<double>("readInitial");
        QTest::addColumn<double>("readFinal");
        QTest::addColumn<QString>("refusal"); // empty: none
        QTest::addColumn<QString>("result");
        QTest::newRow("traffic, scientific pattern")
            << true << "4.2"
            << "2.3" << Text(FlexibleExample.Slab) << 4.2 << 2.3 << ""
            << WithComma(FlexibleExample.Traffic);
        QTest::newRow("design, fixed pattern") << false << "4.2"
                                               << "2.3" << Text(FlexibleExample.W18) << 4.2 << 2.3
                                               << "" << WithComma(FlexibleExample.Design);
        QTest::newRow("4.5 and 4.0") << false << "4.5"
                                     << "4.0"
                                     << "5000000" << 4.5 << 4.0 << ""
                                     << "7,56";
        QTest::newRow("4,5 reads 4") << false << "4,5"
                                     << "4.0"
                                     << "5000000" << 4.0 << 4.0 << ServiceabilityMessage << "";
        QTest::newRow("4,0 reads 4") << false << "4.5"
                                     << "4,0"
                                     << "5000000" << 4.5 << 4.0 << ""
                                     << "7,56";
    }
    void typedRunsUnderTheComma() {
        QFETCH(bool, traffic);
        QFETCH(QString, psiInitial);
        QFETCH(QString, psiFinal);
        QFETCH(QString, text7);
        QFETCH(double, readInitial);
        QFETCH(double, readFinal);
        QFETCH(QString, refusal);
        QFETCH(QString, result);
        ChooseMode(*form, false, traffic);
        Fill(*form, FlexibleInputs(psiInitial, psiFinal, text7));
        Press(*form, "Command1");
        QCOMPARE(form->Sheet().PSIi, readInitial);
        QCOMPARE(form->Sheet().PSIf, readFinal);
        QCOMPARE(Result(*form), result);
        if (!refusal.isEmpty()) {
            QCOMPARE(warnings.size(), std::size_t(1));
            QCOMPARE(Text(warnings[0].Text), refusal);
            return;
        }
        QVERIFY(warnings.empty());
        if (!traffic)
            QCOMPARE(form->Sheet().W18, 5000000.0);
        QVERIFY2(Result(*form).contains(',') && !Result(*form).contains('.'),
                 qPrintable(Result(*form)));
    }

    void aResultTypedBackReadsUpToTheComma() {
        TypeExample(*form, FlexibleExample, true);
        Press(*form, "Command1");
        QVERIFY(warnings.empty());
        const QString shown = Result(*form);
        QCOMPARE(shown, WithComma(FlexibleExample.Traffic));

        Choose(*form, "Option2_0");
        Type(*form, "Text7", shown);
        Press(*form, "Command1");
        QCOMPARE(form->Sheet().W18, 5.0);
        QCOMPARE(warnings.size(), std::size_t(1));
        QCOMPARE(warnings[0].Text, TrafficMessage);
        QCOMPARE(Result(*form), shown); // the refused run left the last result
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
