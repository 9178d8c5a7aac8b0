// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens: centred on the work area, a step further for each
// Viandor already open, whole where it fits, and never with its title bar
// above the screen where it does not (run at QT_SCALE_FACTOR=2 on a
// 1366x768 screen, where the window is taller than the screen).

#include "form_fixture.h"
#include "window/look.h"
#include "window/window_place.h"

#include <QScreen>
#include <QTemporaryDir>

using namespace viandor;
using namespace viandor::testing;

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseLayoutLook(); }

    void placeOnTheWorkArea_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("cascade");
        QTest::addColumn<QPoint>("place");
        const QRect laptop(0, 0, 1366, 728); // 1366x768 less a 40-pixel panel
        QTest::newRow("centred") << QSize(521, 517) << laptop << 0 << QPoint(422, 105);
        QTest::newRow("the second instance")
            << QSize(521, 517) << laptop << 1 << QPoint(422 + CascadeStep, 105 + CascadeStep);
        QTest::newRow("a panel on the left and one on top")
            << QSize(521, 517) << QRect(64, 27, 1302, 741) << 0 << QPoint(64 + 390, 27 + 112);
        QTest::newRow("a cascade kept on the screen")
            << QSize(515, 491) << QRect(0, 0, 600, 540) << 3 << QPoint(85, 49);
        QTest::newRow("taller than the screen: at its top")
            << QSize(1030, 1010) << laptop << 0 << QPoint(168, 0);
        QTest::newRow("larger than the screen: at its top left")
            << QSize(1030, 1010) << QRect(0, 0, 683, 364) << 2 << QPoint(0, 0);
        QTest::newRow("larger, on a second screen")
            << QSize(1030, 1010) << QRect(1366, -200, 800, 600) << 0 << QPoint(1366, -200);
    }
    void placeOnTheWorkArea() {
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(int, cascade);
        QFETCH(QPoint, place);
        QCOMPARE(WindowPlace(frame, available, cascade), place);
    }

    // At this test's scale and screen the real window is placed so.
    void theWindowOpensWithItsTitleBarOnTheScreen() {
        auto form = OpenForm1();
        QVERIFY(form);
        const QRect available = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        QVERIFY2(frame.top() >= available.top() && frame.left() >= available.left(),
                 qPrintable(QString("%1,%2 on %3,%4")
                                .arg(frame.left())
                                .arg(frame.top())
                                .arg(available.left())
                                .arg(available.top())));
        QCOMPARE(frame.topLeft(), WindowPlace(frame.size(), available, 0));
        if (frame.height() > available.height())
            QCOMPARE(frame.top(), available.top());
        // A second program opens a step further.
        form->SetCascade(1);
        form->hide();
        auto second = std::make_unique<DesignWindow>();
        second->SetCascade(1);
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second.get()));
        QCOMPARE(second->frameGeometry().topLeft(),
                 WindowPlace(second->frameGeometry().size(), available, 1));
    }

    // Each program takes the first free place, and frees it as it ends.
    void instancesTakeTheFirstFreePlace() {
        QTemporaryDir folder;
        auto first = std::make_unique<InstanceSlot>(folder.path());
        const InstanceSlot second(folder.path());
        QCOMPARE(first->Number(), 0);
        QCOMPARE(second.Number(), 1);
        first.reset();
        const InstanceSlot third(folder.path());
        QCOMPARE(third.Number(), 0);
        // With nowhere to keep the locks, the first place.
        QCOMPARE(InstanceSlot(QString()).Number(), 0);
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
