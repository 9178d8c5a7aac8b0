// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The print preview from the keyboard alone: Ctrl+P opens it, Ctrl+P or
// Enter there prints, and the print dialog's Enter writes the record to the
// PDF it proposes; Tab reaches every toolbar button, each named; Enter in
// the zoom box applies the zoom and prints nothing; Escape closes it.

#include "form_fixture.h"
#include "window/look.h"
#include "window/pdf_export.h"
#include "window/platform_choice.h"
#include "window/preview_keys.h"
#include "window/print_setup.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using namespace viandor;
using namespace viandor::testing;

namespace {

// Runs `then` once a modal dialog of that kind is up and active; it polls, as the
// dialog opens inside a nested event loop. The poll belongs to `owner`.
template <typename Dialog>
void WhenModal(QObject* owner, std::function<void(Dialog*)> then) {
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, then] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // Keys go to the window that has the focus: once it is active.
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        timer->stop();
        timer->deleteLater();
        then(dialog);
    });
    timer->start(20);
}

// Where keys go in `window`: its focused widget, else the window itself.
QWidget* KeysTo(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window ? focus : window;
}

bool UnderWineOffscreen() {
    return RunningUnderWine() && QGuiApplication::platformName() == "offscreen";
}

} // namespace

class PreviewKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseLayoutLook(); }

    void printsToAPdfFromTheKeyboard_data() {
        QTest::addColumn<int>("key"); // what prints in the preview
        QTest::newRow("Ctrl+P") << int(Qt::Key_P);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void printsToAPdfFromTheKeyboard() {
#ifdef Q_OS_WIN
        QSKIP("Windows asks for the PDF's name in its own file dialog");
#endif
        QFETCH(int, key);
        QTemporaryDir home;
        const QByteArray wasHome = qgetenv("HOME");
        const QString wasCurrent = QDir::currentPath();
        // The print dialog proposes the current folder, under the home folder.
        qputenv("HOME", home.path().toUtf8());
        QDir::setCurrent(home.path());
        auto form = OpenForm1();
        QVERIFY(form);
        TypeExample(*form, RigidExample, false);
        QTest::keyClick(Find(*form, "Text7"), Qt::Key_Enter);
        Press(*form, "Command1");

        bool previewSeen = false, dialogSeen = false;
        WhenModal<QPrintPreviewDialog>(form.get(), [&](QPrintPreviewDialog* preview) {
            previewSeen = true;
            WhenModal<QPrintDialog>(form.get(), [&](QPrintDialog* dialog) {
                dialogSeen = true;
                // On a desktop's own platform Qt proposes the record's name in
                // the current folder; offscreen, the folder alone: the name is
                // typed, as a user would.
                if (auto* file = dialog->findChild<QLineEdit*>("filename");
                    file != nullptr && file->text().endsWith('/')) {
                    QTest::keyClick(file, Qt::Key_End);
                    for (QChar c : QString(RecordDocumentName) + ".pdf")
                        QTest::sendKeyEvent(QTest::Click, file, Qt::Key_unknown, QString(c),
                                            Qt::NoModifier);
                }
                QTest::keyClick(KeysTo(dialog), Qt::Key_Return);
                QTimer::singleShot(3000, dialog, [dialog] { dialog->reject(); });
            });
            QTest::keyClick(KeysTo(preview), Qt::Key(key),
                            key == Qt::Key_P ? Qt::ControlModifier : Qt::NoModifier);
            if (preview->isVisible())
                preview->reject();
        });
        QTest::keyClick(Find(*form, "Option1_1"), Qt::Key_P, Qt::ControlModifier);
        qputenv("HOME", wasHome);
        QDir::setCurrent(wasCurrent);
        QVERIFY(previewSeen);
        QVERIFY(dialogSeen);
        const QFileInfo pdf(QDir(home.path()).filePath(QString(RecordDocumentName) + ".pdf"));
        QVERIFY2(pdf.isFile(), qPrintable(QDir(home.path()).entryList().join(", ")));
        QVERIFY(pdf.size() > 1000);
    }

    // Where the printer writes a PDF (Windows with no printer), the file
    // dialog proposes the record's name in Documents; Escape there writes
    // nothing and leaves the preview open, Enter writes the PDF.
    void pdfExportProposesTheRecordInDocuments() {
        if (UnderWineOffscreen())
            QSKIP("under Wine the preview does not return on the offscreen platform");
        QTemporaryDir home;
        const QByteArray wasHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QVERIFY(documents.mkpath("."));
        const QString pdf = documents.filePath(QString(RecordDocumentName) + ".pdf");
        QCOMPARE(ProposedPdf(), pdf);
        auto form = OpenForm1();
        QVERIFY(form);
        int asked = 0;
        bool stayedOpen = false;
        WhenModal<QPrintPreviewDialog>(form.get(), [&](QPrintPreviewDialog* preview) {
            PrintPreviewToPdf(*preview);
            const auto answer = [&](bool save) {
                WhenModal<QFileDialog>(form.get(), [&, save](QFileDialog* dialog) {
                    ++asked;
                    QCOMPARE(dialog->objectName(), QString("PdfFileDialog"));
                    QCOMPARE(QDir(dialog->directory()), documents);
                    QCOMPARE(dialog->selectedFiles(), QStringList{pdf});
                    QTest::keyClick(KeysTo(dialog), save ? Qt::Key_Return : Qt::Key_Escape);
                });
                QTest::keyClick(KeysTo(preview), Qt::Key_P, Qt::ControlModifier);
            };
            answer(false);
            stayedOpen = preview->isVisible() && !QFileInfo::exists(pdf);
            // The keys go to the preview again once it is active again.
            stayedOpen = QTest::qWaitFor([preview] {
                             preview->activateWindow();
                             return preview->isActiveWindow();
                         }) &&
                         stayedOpen;
            answer(true);
            if (preview->isVisible())
                preview->reject();
        });
        QTest::keyClick(Find(*form, "Option1_0"), Qt::Key_P, Qt::ControlModifier);
        qputenv("HOME", wasHome);
        QCOMPARE(asked, 2);
        QVERIFY(stayedOpen);
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    void theToolbarIsReachedAndNamed() {
        if (UnderWineOffscreen())
            QSKIP("under Wine the preview does not return on the offscreen platform");
        auto form = OpenForm1();
        QVERIFY(form);
        bool seen = false, printed = false;
        WhenModal<QPrintDialog>(form.get(), [&](QPrintDialog* dialog) {
            printed = true;
            dialog->reject();
        });
        WhenModal<QPrintPreviewDialog>(form.get(), [&](QPrintPreviewDialog* preview) {
            seen = true;
            [&] {
                QAction* print = PreviewPrintAction(*preview);
                QVERIFY(print);
                QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
                // Tab goes round every button of the toolbar.
                QSet<QToolButton*> reached;
                const auto buttons = preview->findChildren<QToolButton*>();
                for (int i = 0; i < 60; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (auto* button = qobject_cast<QToolButton*>(QApplication::focusWidget()))
                        reached << button;
                }
                int named = 0;
                for (QToolButton* button : buttons) {
                    // Named all; reached those that can act (one page: no
                    // page to go to).
                    if (button->defaultAction() == nullptr || !button->isVisibleTo(preview))
                        continue;
                    QVERIFY(!button->accessibleName().isEmpty());
                    if (!button->isEnabled())
                        continue;
                    ++named;
                    QVERIFY2(reached.contains(button), qPrintable(button->accessibleName()));
                }
                QVERIFY(named >= 10);
                QCOMPARE(preview->findChild<QToolBar*>()
                             ->widgetForAction(print)
                             ->accessibleDescription(),
                         QKeySequence(Qt::CTRL | Qt::Key_P).toString(QKeySequence::NativeText));
                // Enter in the zoom box sets the zoom, and prints nothing.
                auto* zoom = preview->findChild<QToolBar*>()->findChild<QComboBox*>();
                QVERIFY(zoom && !zoom->accessibleName().isEmpty());
                zoom->lineEdit()->setFocus();
                zoom->lineEdit()->selectAll();
                QTest::keyClicks(zoom->lineEdit(), "150");
                QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
                QCOMPARE(preview->findChild<QPrintPreviewWidget*>()->zoomFactor(), 1.5);
                QVERIFY(!printed);
                // Escape closes it, as before.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QVERIFY(!preview->isVisible());
            }();
            if (preview->isVisible())
                preview->reject();
        });
        QTest::keyClick(Find(*form, "Option1_0"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seen);
        QVERIFY(!printed);
    }
};

QTEST_MAIN(PreviewKeysTest)
#include "preview_keys_test.moc"
