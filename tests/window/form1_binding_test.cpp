// Form1 bound to its sheet: mode clicks change the captions and the rigid
// inputs, typed designs are calculated and shown, refusals come through the
// modal warning box, and "Salir" ends the program.

#include "form_fixture.h"

#include "window/look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <string>
#include <vector>

using namespace viandor;
using namespace viandor::testing;

namespace {

struct Shown {
    std::string Text;
    std::string Title;
};

const QString ReliabilityMessage =
    "Debe seleccionar un valor de confiabilidad (R%) para el diseño.";
const QString SoMessage = "Rango de la desviación estándar total (So): 0.2 - 0.6";

} // namespace

class Form1BindingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> form;
    std::vector<Shown> warnings;

    QRadioButton* Option(const char* name) { return Find<QRadioButton>(*form, name); }
    QString Caption(const char* name) {
        QWidget* w = Find(*form, name);
        if (auto* frame = qobject_cast<QGroupBox*>(w))
            return frame->title();
        if (auto* label = qobject_cast<QLabel*>(w))
            return label->text();
        return qobject_cast<QAbstractButton*>(w)->text();
    }
    QString Result() { return Find<QLineEdit>(*form, "Text6")->text(); }
    QString Observation() { return Find<QLabel>(*form, "Label12")->text(); }
    void Calculate() { ClickButton(Find<QPushButton>(*form, "Command1")); }
    void InjectWarningBox() {
        form->SetWarningBox([this](std::string_view text, std::string_view title) {
            warnings.push_back({std::string(text), std::string(title)});
        });
    }
    // A flexible traffic run that succeeds: "5.18E+06".
    void TypeFlexibleTrafficDesign() {
        ClickOption(Option("Option2_1"));
        Type(Find(*form, "Combo1"), "95 %  Zr=-1.645");
        Type(Find(*form, "Text2"), "0.35");
        Type(Find(*form, "Text3"), "4.2");
        Type(Find(*form, "Text4"), "2.3");
        Type(Find(*form, "Text5"), "5000");
        Type(Find(*form, "Text7"), "5");
    }

private slots:
    void initTestCase() { UseLayoutLook(); }
    void init() {
        warnings.clear();
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void modeClicksShowTheirCaptions_data() {
        QTest::addColumn<QString>("pavement");
        QTest::addColumn<QString>("analysis");
        QTest::addColumn<QStringList>("captions"); // Frame4 Label4 Label5 Option2_0 Label7 Label6 Frame6
        QTest::addColumn<bool>("rigidInputsOn");
        QTest::newRow("rigid design")
            << "Option1_1" << "Option2_0"
            << QStringList{"Módulo de reacción de la subrasante", "k", "pci", "Calcular D",
                           "W18 =", "D =", "Espesor de losa (plg)"}
            << true;
        QTest::newRow("rigid traffic")
            << "Option1_1" << "Option2_1"
            << QStringList{"Módulo de reacción de la subrasante", "k", "pci", "Calcular D",
                           "D =", "W18 =", "Ejes de 18 kips"}
            << true;
        QTest::newRow("flexible traffic")
            << "Option1_0" << "Option2_1"
            << QStringList{"Módulo resiliente de la subrasante", "Mr", "psi", "Calcular SN",
                           "SN =", "W18 =", "Ejes de 18 kips"}
            << false;
        QTest::newRow("flexible design")
            << "Option1_0" << "Option2_0"
            << QStringList{"Módulo resiliente de la subrasante", "Mr", "psi", "Calcular SN",
                           "W18 =", "SN =", "Número Estructural"}
            << false;
    }
    void modeClicksShowTheirCaptions() {
        QFETCH(QString, pavement);
        QFETCH(QString, analysis);
        QFETCH(QStringList, captions);
        QFETCH(bool, rigidInputsOn);
        // Leave start-up through the other pavement first, so every row
        // really switches something.
        ClickOption(Option(pavement == "Option1_0" ? "Option1_1" : "Option1_0"));
        ClickOption(Option(qPrintable(pavement)));
        ClickOption(Option(qPrintable(analysis)));
        QVERIFY(Option(qPrintable(pavement))->isChecked());
        QVERIFY(Option(qPrintable(analysis))->isChecked());
        const QStringList shown{Caption("Frame4"), Caption("Label4"), Caption("Label5"),
                                Caption("Option2_0"), Caption("Label7"), Caption("Label6"),
                                Caption("Frame6")};
        QCOMPARE(shown, captions);
        QCOMPARE(Caption("Option2_1"), QString("Calcular W18"));
        const QColor back = QGuiApplication::palette().color(rigidInputsOn ? QPalette::Base
                                                                           : QPalette::Button);
        for (const char* name : {"Text1", "Text8", "Text9", "Text10"}) {
            auto* box = Find<QLineEdit>(*form, name);
            QCOMPARE(box->isEnabled(), rigidInputsOn);
            QCOMPARE(box->palette().color(QPalette::Base), back);
        }
    }

    void rigidInputsKeepTheirTextWhileGreyed() {
        ClickOption(Option("Option1_1"));
        Type(Find(*form, "Text1"), "5000000");
        Type(Find(*form, "Text10"), "1.0");
        ClickOption(Option("Option1_0"));
        QVERIFY(!Find(*form, "Text1")->isEnabled());
        QCOMPARE(Find<QLineEdit>(*form, "Text1")->text(), QString("5000000"));
        ClickOption(Option("Option1_1"));
        QCOMPARE(Find<QLineEdit>(*form, "Text1")->text(), QString("5000000"));
        QCOMPARE(Find<QLineEdit>(*form, "Text10")->text(), QString("1.0"));
    }

    void anOptionSelectedFromCodeRunsItsClick() {
        Option("Option1_1")->setChecked(true);
        QCOMPARE(Caption("Label4"), QString("k"));
        QVERIFY(Find(*form, "Text1")->isEnabled());
        Option("Option2_1")->setChecked(true);
        QCOMPARE(Caption("Frame6"), QString("Ejes de 18 kips"));
        QCOMPARE(form->Sheet().Option2[1], true);
    }

    void typedDesignsAreCalculated_data() {
        QTest::addColumn<bool>("rigid");
        QTest::addColumn<bool>("traffic");
        QTest::addColumn<QStringList>("fields"); // Combo1 Text2 Text3 Text4 Text5 Text7 [Text1 Text8 Text9 Text10]
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("observation");
        QTest::newRow("flexible design")
            << false << false
            << QStringList{"95 %  Zr=-1.645", "0.35", "4.2", "2.3", "5000", "5000000"} << "4.98"
            << "";
        QTest::newRow("flexible traffic")
            << false << true << QStringList{"95 %  Zr=-1.645", "0.35", "4.2", "2.3", "5000", "5"}
            << "5.18E+06" << "";
        QTest::newRow("flexible design below the nomograph")
            << false << false
            << QStringList{"50 %  Zr=-0.000", "0.45", "4.2", "2.5", "40000", "50000"} << "0.76"
            << "ADVERTENCIA: Número estructural (SN) por fuera del rango del nomograma AASHTO (1 - 9)";
        QTest::newRow("rigid design")
            << true << false
            << QStringList{"95 %  Zr=-1.645", "0.29", "4.2", "2.5", "72", "5100000", "5000000",
                           "650", "3.2", "1.0"}
            << "10.00" << "";
        QTest::newRow("rigid traffic")
            << true << true
            << QStringList{"95 %  Zr=-1.645", "0.29", "4.2", "2.5", "72", "10", "5000000", "650",
                           "3.2", "1.0"}
            << "6.15E+06" << "";
        QTest::newRow("rigid design beyond 14 inches")
            << true << false
            << QStringList{"99.99 %  Zr=-3.750", "0.6", "4.5", "4.0", "10", "1000000000",
                           "7000000", "500", "4.5", "0.6"}
            << "70.50"
            << "ADVERTENCIA: Espesor de losa (D) por fuera del rango del nomograma AASHTO (5 - 14 plg)";
        QTest::newRow("rigid design at the minimum")
            << true << false
            << QStringList{"50 %  Zr=-0.000", "0.35", "4.2", "2.5", "50", "50000", "5000000",
                           "650", "3.2", "1.0"}
            << "5.00 mín."
            << "ADVERTENCIA: Se reporta el espesor mínimo de losa del rango del nomograma AASHTO";
    }
    void typedDesignsAreCalculated() {
        QFETCH(bool, rigid);
        QFETCH(bool, traffic);
        QFETCH(QStringList, fields);
        QFETCH(QString, result);
        QFETCH(QString, observation);
        InjectWarningBox();
        ClickOption(Option(rigid ? "Option1_1" : "Option1_0"));
        ClickOption(Option(traffic ? "Option2_1" : "Option2_0"));
        const char* names[] = {"Combo1", "Text2", "Text3", "Text4", "Text5",
                               "Text7",  "Text1", "Text8", "Text9", "Text10"};
        for (int i = 0; i < fields.size(); ++i)
            Type(Find(*form, names[i]), fields[i]);
        Calculate();
        QVERIFY2(warnings.empty(), warnings.empty() ? "" : warnings.front().Text.c_str());
        QCOMPARE(Result(), result);
        QCOMPARE(Observation(), observation);

        // A long observation wraps inside its label instead of being cut.
        auto* label = Find<QLabel>(*form, "Label12");
        QVERIFY(label->wordWrap());
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(label->contentsRect(), Qt::TextWordWrap, observation);
        QVERIFY(needed.height() <= label->contentsRect().height());
    }

    void theReliabilityIsChosenFromTheList() {
        InjectWarningBox();
        auto* combo = Find<QComboBox>(*form, "Combo1");
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        // From no entry, twelve steps down reach the twelfth row, 95 %.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(combo->lineEdit(), Qt::Key_Down);
        QCOMPARE(combo->currentText(), QString("95 %  Zr=-1.645"));
        ClickOption(Option("Option2_1"));
        QCOMPARE(combo->currentText(), QString("95 %  Zr=-1.645"));
        Type(Find(*form, "Text2"), "0.35");
        Type(Find(*form, "Text3"), "4.2");
        Type(Find(*form, "Text4"), "2.3");
        Type(Find(*form, "Text5"), "5000");
        Type(Find(*form, "Text7"), "5");
        Calculate();
        QVERIFY(warnings.empty());
        QCOMPARE(Result(), QString("5.18E+06"));
    }

    // The reliability is looked up by the exact text in the combo: a typed
    // beginning of a label is not completed to it, nor a trailing blank dropped.
    void aTypedReliabilityIsTakenAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("95") << "95" << false;
        QTest::newRow("95 %") << "95 %" << false;
        QTest::newRow("a label and a blank") << "90 %  Zr=-1.282 " << false;
        QTest::newRow("a whole label") << "90 %  Zr=-1.282" << true;
    }
    void aTypedReliabilityIsTakenAsTyped() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        InjectWarningBox();
        TypeFlexibleTrafficDesign();
        auto* combo = Find<QComboBox>(*form, "Combo1");
        Type(combo, typed);
        // Leaving the combo for the button must not complete the text either.
        QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
        QCOMPARE(combo->currentText(), typed);
        Calculate();
        QCOMPARE(QString::fromStdString(form->Sheet().Combo1), typed);
        if (accepted) {
            QVERIFY(warnings.empty());
            QCOMPARE(Result(), QString("6.94E+06"));
        } else {
            QCOMPARE(warnings.size(), std::size_t(1));
            QCOMPARE(QString::fromStdString(warnings[0].Text), ReliabilityMessage);
            QCOMPARE(Result(), QString());
        }
    }

    void aReliabilityClickedInTheOpenListIsTaken() {
        InjectWarningBox();
        TypeFlexibleTrafficDesign();
        auto* combo = Find<QComboBox>(*form, "Combo1");
        Type(combo, "95");
        // The arrow at the right end of the box opens the list.
        QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 5, combo->height() / 2));
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        // A release this soon after opening would count as the opening click's.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex row = view->model()->index(11, 0); // 95 %
        view->scrollTo(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(combo->currentText(), QString("95 %  Zr=-1.645"));
        Calculate();
        QVERIFY(warnings.empty());
        QCOMPARE(Result(), QString("5.18E+06"));
    }

    void calculatingAtOnceAsksOnlyForTheReliability() {
        InjectWarningBox();
        Calculate();
        QCOMPARE(warnings.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(warnings[0].Text), ReliabilityMessage);
        QCOMPARE(QString::fromStdString(warnings[0].Title), QString("Viandor Error"));
    }

    void aRefusalShowsTheModalBoxAndKeepsTheLastResult() {
        // The program's own box this time: modal, warning icon, one OK button.
        TypeFlexibleTrafficDesign();
        Calculate();
        QCOMPARE(Result(), QString("5.18E+06"));
        Type(Find(*form, "Text2"), "0.7");

        QString text, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool modal = false;
        QTimer closer;
        // Polls until the box is up: a single shot could fire before it opens.
        connect(&closer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            closer.stop();
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->buttons().size();
            modal = box->isModal() && box->parentWidget() == form.get();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        closer.start(10);
        Calculate();
        QCOMPARE(text, SoMessage);
        QCOMPARE(title, QString("Viandor Error"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, 1);
        QVERIFY(modal);
        QCOMPARE(Result(), QString("5.18E+06"));
        QCOMPARE(Observation(), QString());
    }

    // "Salir", or the window closed otherwise, ends the program: the event
    // loop of the test program itself ends, with status 0.
    void closingTheWindowEndsTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Salir") << "Salir";
        QTest::newRow("QWidget::close") << "close";
        // What the close box does: the window system asks the window to close.
        QTest::newRow("close event from the window system") << "close event";
    }
    void closingTheWindowEndsTheProgram() {
        QFETCH(QString, how);
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, this, [this, how] {
            if (how == "Salir") {
                ClickButton(Find<QPushButton>(*form, "Command2"));
            } else if (how == "close") {
                form->close();
            } else {
                QCloseEvent event;
                QCoreApplication::sendEvent(form->windowHandle(), &event);
            }
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
        guard.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form->isVisible());
        QCOMPARE(lastWindowClosed.count(), 1);
    }
};

QTEST_MAIN(Form1BindingTest)
#include "form1_binding_test.moc"
