// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Who draws the window's text. The program asks for a platform before Qt
// starts: Windows' own text drawing on Windows, Qt's FreeType rasterizer under
// Wine, whose font driver left out every capital "I" of the captions. This
// program starts the same way; run under Wine with the real Windows platform
// (on a virtual X server), every character of every caption must leave ink.

#include "form_fixture.h"
#include "window/look.h"
#include "window/platform_choice.h"

#include <QImage>
#include <QPainter>
#include <QSet>

#include <memory>

using namespace viandor;
using namespace viandor::testing;

class TextDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void thePlatformAskedFor_data() {
        QTest::addColumn<bool>("underWine");
        QTest::addColumn<QByteArray>("fromEnvironment");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Windows: Qt's default") << false << QByteArray() << QByteArray();
        QTest::newRow("Wine: FreeType") << true << QByteArray() << QByteArray(WinePlatform);
        QTest::newRow("Wine, a platform chosen")
            << true << QByteArray("offscreen") << QByteArray("offscreen");
        QTest::newRow("Windows, a platform chosen")
            << false << QByteArray("windows:fontengine=directwrite")
            << QByteArray("windows:fontengine=directwrite");
    }
    void thePlatformAskedFor() {
        QFETCH(bool, underWine);
        QFETCH(QByteArray, fromEnvironment);
        QFETCH(QByteArray, expected);
        QCOMPARE(PlatformFor(underWine, fromEnvironment), expected);
    }

    // The cross build's tests all run under Wine; nothing else is Wine.
    void wineIsRecognized() { QCOMPARE(RunningUnderWine(), bool(VIANDOR_TESTS_UNDER_WINE)); }

    void everyCaptionCharacterLeavesInk() {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("only the Windows platform draws with a font driver of its own");
        DesignWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QSet<QChar> drawn;
        for (const QWidget* widget : form.findChildren<QWidget*>()) {
            QSet<QChar> seen;
            for (QChar c : CaptionOf(widget)) {
                if (c.isSpace() || seen.contains(c))
                    continue;
                seen.insert(c);
                QImage image(64, 64, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.setFont(widget->font());
                painter.setPen(Qt::black);
                painter.drawText(8, 40, QString(c));
                painter.end();
                int ink = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        ink += qGray(image.pixel(x, y)) < 160;
                QVERIFY2(ink > 0, qPrintable(QString("'%1' of %2 (\"%3\") drew nothing")
                                                 .arg(c, widget->objectName(), CaptionOf(widget))));
                drawn.insert(c);
            }
        }
        // Among them the capital "I" Wine's font driver left out.
        QVERIFY(drawn.contains('I'));
    }
};

int main(int argc, char* argv[]) {
    ChoosePlatform(); // as the program starts
    QApplication application(argc, argv);
    UseLayoutLook();
    TextDrawingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_drawing_test.moc"
