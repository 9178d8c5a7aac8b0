// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's two texts of a fixed colour, the observation and the result,
// under the desktop's palette: exactly black and red on a light one, at
// least 4.5:1 on a dark one (like Adwaita-dark through Qt's GTK theme), read
// from the pixels drawn; and the window's picture for paper drawn light
// whatever the desktop's palette. Run also on a virtual X server with the
// real Adwaita-dark through Qt's GTK theme (GTK_THEME=Adwaita:dark) as the
// desktop's own palette.

#include "form_fixture.h"
#include "window/fixed_colours.h"
#include "window/look.h"
#include "window/record_print.h"

#include <QHash>
#include <QImage>
#include <QStyle>

using namespace viandor;
using namespace viandor::testing;

namespace {

// Adwaita-dark's colours as Qt's GTK theme gives them to a program.
QPalette AdwaitaDark() {
    const QColor text(0xee, 0xee, 0xec), window(0x35, 0x35, 0x35);
    QPalette dark(text, window, window.lighter(130), window.darker(130), window.darker(115), text,
                  Qt::white, QColor(0x2d, 0x2d, 0x2d), window);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x90));
    return dark;
}

// A dark palette whose own text colour is too dim to read.
QPalette DimDark() {
    QPalette dim = AdwaitaDark();
    for (auto role : {QPalette::WindowText, QPalette::Text})
        dim.setColor(role, QColor(0x60, 0x60, 0x60));
    return dim;
}

// Windows' "High Contrast Black".
QPalette HighContrastBlack() {
    QPalette black(Qt::white, Qt::black, Qt::white, Qt::white, Qt::white, Qt::white, Qt::white,
                   Qt::black, Qt::black);
    black.setColor(QPalette::Text, Qt::yellow);
    return black;
}

// The text drawn in a picture: the colour that stands out most from the
// picture's commonest colour, its background.
struct Ink {
    QColor Text, Back;
};

Ink InkOf(const QImage& picture) {
    QHash<QRgb, int> count;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++count[picture.pixel(x, y)];
    QRgb back = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(back))
            back = it.key();
    QColor text = QColor::fromRgb(back);
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (ContrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(back)) >
            ContrastRatio(text, QColor::fromRgb(back)))
            text = QColor::fromRgb(it.key());
    return {text, QColor::fromRgb(back)};
}

QString Named(const QColor& colour) { return colour.name(); }

// VIANDOR_KEEP_PICTURES: a folder to keep the pictures in, to be looked at.
void Keep(const QString& name, const QImage& picture) {
    const QString folder = qEnvironmentVariable("VIANDOR_KEEP_PICTURES");
    if (!folder.isEmpty())
        picture.save(folder + "/" + name + ".png");
}

} // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

    QPalette desktop;
    QPalette light;

    // The thick rigid slab: a result with an observation.
    static void CalculateThickSlab(const DesignWindow& form) {
        TypeRun(form, {&ThickRigid, false});
        Press(form, "Command1");
    }

private slots:
    void initTestCase() {
        UseLayoutLook();
        desktop = QApplication::palette();
        light = QApplication::style()->standardPalette();
        // The measure itself, at two known points.
        QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
        QVERIFY(qAbs(ContrastRatio(QColor(255, 0, 0), Qt::white) - 4.0) < 0.01);
    }
    void cleanup() { QApplication::setPalette(desktop); }

    void theFixedColoursFollowThePalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<QString>("observation"); // "" where only the contrast is held
        QTest::addColumn<QString>("result");
        QTest::newRow("light: as the layout says") << light << false << "#000000"
                                                   << "#ff0000";
        QTest::newRow("Adwaita-dark: the theme's text, a lighter red")
            << AdwaitaDark() << false << "#eeeeec"
            << "";
        QTest::newRow("dark with dim text: white") << DimDark() << false << "#ffffff"
                                                   << "";
        QTest::newRow("high contrast: the system's text colours")
            << HighContrastBlack() << true << "#ffffff"
            << "#ffff00";
    }
    void theFixedColoursFollowThePalette() {
        QFETCH(QPalette, palette);
        QFETCH(bool, highContrast);
        QFETCH(QString, observation);
        QFETCH(QString, result);
        const QColor seen = ObservationColour(palette, highContrast);
        const QColor red = ResultColour(palette, highContrast);
        QCOMPARE(Named(seen), observation);
        if (!result.isEmpty()) {
            QCOMPARE(Named(red), result);
            return;
        }
        QVERIFY2(ContrastRatio(seen, palette.color(QPalette::Window)) >= 4.5,
                 qPrintable(Named(seen)));
        QVERIFY2(ContrastRatio(red, palette.color(QPalette::Base)) >= 4.5, qPrintable(Named(red)));
        QVERIFY2(red.red() == 255 && red.green() == red.blue() && red.green() < 160,
                 qPrintable(Named(red) + " is no red"));
    }

    // What the window draws: the observation and the result as pixels.
    void theWindowDrawsThemReadably_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << light << false;
        QTest::newRow("Adwaita-dark") << AdwaitaDark() << true;
        QTest::newRow("the desktop's own")
            << desktop << qEnvironmentVariable("GTK_THEME").endsWith(":dark");
    }
    void theWindowDrawsThemReadably() {
        QFETCH(QPalette, palette);
        QFETCH(bool, dark);
        if (dark && !IsDark(palette))
            QSKIP("the desktop's palette is not dark: is Qt's GTK theme installed?");
        QApplication::setPalette(palette);
        auto form = OpenForm1();
        QVERIFY(form);
        CalculateThickSlab(*form);
        QVERIFY(!Observation(*form).isEmpty());
        Keep(dark ? "dark-window" : "light-window", form->grab().toImage());
        const Ink observation = InkOf(Find(*form, "Label12")->grab().toImage());
        // Inside the result box's sunken edges, which are darker than its text.
        QWidget* box = Find(*form, "Text6");
        const Ink result = InkOf(box->grab(box->rect().adjusted(3, 3, -3, -3)).toImage());
        if (!dark) {
            QCOMPARE(Named(observation.Text), QString("#000000"));
            QCOMPARE(Named(result.Text), QString("#ff0000"));
            return;
        }
        for (const Ink& ink : {observation, result})
            QVERIFY2(ContrastRatio(ink.Text, ink.Back) >= 4.5,
                     qPrintable(Named(ink.Text) + " on " + Named(ink.Back)));
        QVERIFY(result.Text.red() > result.Text.green() + 60);
    }

    // On paper the window is light, its observation black, and the
    // desktop's dark palette is the application's again afterwards.
    void thePictureForPaperIsLight() {
        QApplication::setPalette(AdwaitaDark());
        auto form = OpenForm1();
        QVERIFY(form);
        CalculateThickSlab(*form);
        const QImage picture = WindowPicture(form->RecordedSheet(), 1);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
        const QRect label = Find(*form, "Label12")
                                ->geometry()
                                .translated(Find(*form, "Frame8")->geometry().topLeft());
        const Ink observation = InkOf(picture.copy(label));
        QCOMPARE(Named(observation.Text), QString("#000000"));
        // Light: far nearer white than black, behind the text and overall.
        for (const QColor& back : {observation.Back, InkOf(picture).Back})
            QVERIFY2(ContrastRatio(back, Qt::black) > 10, qPrintable(Named(back)));
        Keep("paper-picture", picture);
    }
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"
