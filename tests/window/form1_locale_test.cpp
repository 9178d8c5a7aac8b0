// Form1 under a regional setting whose decimal mark is a comma: results are
// written with it, while the fields are still read with ".", although
// QApplication has switched the C library to that locale.

#include "form_fixture.h"

#include "window/look.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace viandor;
using namespace viandor::testing;

class Form1LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UseLayoutLook();
        QCOMPARE(QLocale::system().decimalPoint(), QString(","));
    }

    void resultsCarryTheRegionalMark_data() {
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<QString>("text7");
        QTest::addColumn<QString>("result");
        QTest::newRow("scientific") << true << "5" << "5,18E+06";
        QTest::newRow("fixed") << false << "5000000" << "4,98";
    }
    void resultsCarryTheRegionalMark() {
        QFETCH(bool, traffic);
        QFETCH(QString, text7);
        QFETCH(QString, result);
        auto form = OpenForm1();
        QVERIFY(form);
        int refusals = 0;
        form->SetWarningBox([&](std::string_view, std::string_view) { ++refusals; });
        ClickOption(Find<QRadioButton>(*form, traffic ? "Option2_1" : "Option2_0"));
        Type(Find(*form, "Combo1"), "95 %  Zr=-1.645");
        Type(Find(*form, "Text2"), "0.35");
        Type(Find(*form, "Text3"), "4.2");
        Type(Find(*form, "Text4"), "2.3");
        Type(Find(*form, "Text5"), "5000");
        Type(Find(*form, "Text7"), text7);
        ClickButton(Find<QPushButton>(*form, "Command1"));
        QCOMPARE(refusals, 0);
        QCOMPARE(Find<QLineEdit>(*form, "Text6")->text(), result);
    }
};

QTEST_MAIN(Form1LocaleTest)
#include "form1_locale_test.moc"
