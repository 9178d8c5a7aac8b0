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
#include <QPushButton>
#include <QRadioButton>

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
    std::vector<std::string> warnings;

    void Click(const char* name) {
        auto* widget = Find(*form, name);
        if (auto* option = qobject_cast<QRadioButton*>(widget))
            ClickOption(option);
        else
            ClickButton(qobject_cast<QPushButton*>(widget));
    }
    QString Result() { return Find<QLineEdit>(*form, "Text6")->text(); }

    // The flexible example of 95 % reliability, up to the serviceability.
    void TypeFlexibleInputs(const QString& psiInitial, const QString& psiFinal) {
        Type(Find(*form, "Combo1"), "95 %  Zr=-1.645");
        Type(Find(*form, "Text2"), "0.35");
        Type(Find(*form, "Text3"), psiInitial);
        Type(Find(*form, "Text4"), psiFinal);
        Type(Find(*form, "Text5"), "5000");
    }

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
        form->SetWarningBox([this](std::string_view text, std::string_view) {
            warnings.emplace_back(text);
        });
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
            << true << "4.2" << "2.3" << "5" << 4.2 << 2.3 << "" << "5,18E+06";
        QTest::newRow("design, fixed pattern")
            << false << "4.2" << "2.3" << "5000000" << 4.2 << 2.3 << "" << "4,98";
        QTest::newRow("4.5 and 4.0")
            << false << "4.5" << "4.0" << "5000000" << 4.5 << 4.0 << "" << "7,56";
        QTest::newRow("4,5 reads 4")
            << false << "4,5" << "4.0" << "5000000" << 4.0 << 4.0 << ServiceabilityMessage << "";
        QTest::newRow("4,0 reads 4")
            << false << "4.5" << "4,0" << "5000000" << 4.5 << 4.0 << "" << "7,56";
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
        Click(traffic ? "Option2_1" : "Option2_0");
        TypeFlexibleInputs(psiInitial, psiFinal);
        Type(Find(*form, "Text7"), text7);
        Click("Command1");
        QCOMPARE(form->Sheet().PSIi, readInitial);
        QCOMPARE(form->Sheet().PSIf, readFinal);
        QCOMPARE(Result(), result);
        if (!refusal.isEmpty()) {
            QCOMPARE(warnings, std::vector<std::string>{refusal.toStdString()});
            return;
        }
        QVERIFY(warnings.empty());
        if (!traffic)
            QCOMPARE(form->Sheet().W18, 5000000.0);
        QVERIFY2(Result().contains(',') && !Result().contains('.'), qPrintable(Result()));
    }

    void aResultTypedBackReadsUpToTheComma() {
        TypeFlexibleInputs("4.2", "2.3");
        Click("Option2_1");
        Type(Find(*form, "Text7"), "5");
        Click("Command1");
        QVERIFY(warnings.empty());
        const QString shown = Result();
        QCOMPARE(shown, QString("5,18E+06"));

        Click("Option2_0");
        Type(Find(*form, "Text7"), shown);
        Click("Command1");
        QCOMPARE(form->Sheet().W18, 5.0);
        QCOMPARE(warnings, std::vector<std::string>{TrafficMessage});
        QCOMPARE(Result(), shown); // the refused run left the last result
    }

    void theProgramsOwnTextsKeepTheirPoint() {
        auto* combo = Find<QComboBox>(*form, "Combo1");
        QCOMPARE(combo->itemText(11), QString("95 %  Zr=-1.645"));
        QCOMPARE(combo->itemText(16), QString("99.9 %  Zr=-3.090"));

        Click("Option1_1");
        Type(combo, "50 %  Zr=-0.000");
        for (const auto& [name, text] : {std::pair{"Text2", "0.35"}, {"Text3", "4.2"}, {"Text4", "2.5"},
                                         {"Text5", "50"}, {"Text1", "5000000"}, {"Text8", "650"},
                                         {"Text9", "3.2"}, {"Text10", "1.0"}, {"Text7", "50000"}})
            Type(Find(*form, name), text);
        Click("Command1");
        QVERIFY(warnings.empty());
        QCOMPARE(Result(), QString("5.00 mín."));
    }
};

QTEST_MAIN(CommaLocaleTest)
#include "comma_locale_test.moc"
