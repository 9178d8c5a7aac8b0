// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy is seen: after copying the record, the result, or finding no
// result to copy, a note over the window says so for a few seconds, and
// goes. It takes neither the focus nor the window's activation, and screen
// readers still hear the same words from the window's announcement.

#include "form_fixture.h"
#include "tests/expected_texts.h"
#include "window/copy_note.h"
#include "window/look.h"

#include <QElapsedTimer>

using namespace viandor;
using namespace viandor::testing;

class CopyNoteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;

    CopyNote* Note() const { return form->findChild<CopyNote*>(); }

private slots:
    void initTestCase() { UseLayoutLook(); }
    void init() {
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void aCopyShowsANote_data() {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<bool>("record"); // Ctrl+Shift+C, else Ctrl+C
        QTest::addColumn<QString>("said");
        QTest::newRow("the record") << true << true << QString(RecordCopiedText);
        QTest::newRow("the result") << true << false << QString(ResultCopiedText);
        QTest::newRow("no result to copy") << false << false << QString(NoResultText);
    }
    void aCopyShowsANote() {
        QFETCH(bool, calculated);
        QFETCH(bool, record);
        QFETCH(QString, said);
        if (calculated) {
            TypeRun(*form, {&FlexibleExample, false});
            Press(*form, "Command1");
        }
        QWidget* focused = Find(*form, "Text5");
        focused->setFocus();
        QVERIFY(Note() == nullptr || !Note()->isVisible());
        QTest::keyClick(focused, Qt::Key_C,
                        record ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        QVERIFY(Note() != nullptr);
        QTRY_VERIFY(Note()->isVisible());
        QCOMPARE(Note()->text(), said);
        // In the window's font, not the desktop's tooltip font.
        QCOMPARE(Note()->font(), form->font());
        QCOMPARE(Find(*form, "ResultAnnouncement")->accessibleName(), said);
        // Seen over the window, between its buttons, and nothing moved.
        const QRect window = form->geometry();
        const QPoint middle = Note()->geometry().center();
        QVERIFY2(window.contains(middle), "the note is not over the window");
        QVERIFY(middle.x() > Find(*form, "Command1")->mapToGlobal(QPoint()).x());
        QVERIFY(middle.x() < Find(*form, "Command2")->mapToGlobal(QPoint()).x());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(QApplication::activeWindow(), form.get());
    }

    // The note stays a few seconds, then goes by itself.
    void theNoteGoesAfterAFewSeconds() {
        QElapsedTimer shown;
        QTest::keyClick(Find(*form, "Option1_0"), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        shown.start();
        QTRY_VERIFY(Note() != nullptr && Note()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Note()->isVisible(), 10000);
        QVERIFY2(shown.elapsed() >= 3000, qPrintable(QString::number(shown.elapsed())));
    }

    // Moved, the window leaves its note behind no longer.
    void theNoteGoesWhenTheWindowMoves() {
        QTest::keyClick(Find(*form, "Option1_0"), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(Note() != nullptr && Note()->isVisible());
        form->move(form->pos() + QPoint(40, 40));
        QTRY_VERIFY_WITH_TIMEOUT(!Note()->isVisible(), 1000);
    }
};

QTEST_MAIN(CopyNoteTest)
#include "copy_note_test.moc"
