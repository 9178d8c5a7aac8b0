// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// F1 opens the user's manual installed with the program, found from the
// program's folder as the packages install both (here a scratch prefix laid
// out as CMake installs it), or the one the build rendered, through the
// desktop's browser (here a recorder of the URL it would open, or xdg-open
// played by a script). Where no browser takes it, the program shows the
// manual itself. Without a manual, a message says where it was looked for.

#include "form_fixture.h"
#include "window/look.h"
#include "window/user_manual.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

namespace {

// A scratch installation: the program's folder and the manual's, with an
// HTML manual whose heading is `heading`.
struct Installation {
    QTemporaryDir prefix;
    QString ProgramFolder() const { return QDir(prefix.path()).filePath(VIANDOR_PROGRAM_DIR); }
    QString Manuals() const { return QDir(prefix.path()).filePath(VIANDOR_MANUAL_DIR); }
    bool Make(const QString& heading) {
        const QDir root(prefix.path());
        QFile file(QDir(Manuals()).filePath("manual.html"));
        return root.mkpath(VIANDOR_PROGRAM_DIR) && root.mkpath(VIANDOR_MANUAL_DIR) &&
               file.open(QIODevice::WriteOnly) &&
               file.write(("<html><body><h1>" + heading + "</h1></body></html>").toUtf8()) > 0;
    }
};

// The manual's own window of `form`, once shown; null while it is not.
QWidget* ShownViewer(const QWidget& form) {
    auto* viewer = form.findChild<QWidget*>("ManualViewer");
    return viewer != nullptr && viewer->isVisible() ? viewer : nullptr;
}

} // namespace

using namespace viandor;
using namespace viandor::testing;

class UserManualTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseLayoutLook(); }

    void f1OpensTheInstalledManual_data() {
        QTest::addColumn<QStringList>("installed"); // files in the manual's folder
        QTest::addColumn<QString>("opened");        // "" where none is
        QTest::newRow("HTML, as the packages install it")
            << QStringList{"manual.html", "manual.md"} << "manual.html";
        QTest::newRow("Markdown, where the build had no pandoc")
            << QStringList{"manual.md"} << "manual.md";
        QTest::newRow("none: a build tree") << QStringList{} << "";
    }
    void f1OpensTheInstalledManual() {
        QFETCH(QStringList, installed);
        QFETCH(QString, opened);
        QTemporaryDir prefix;
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(VIANDOR_PROGRAM_DIR) && root.mkpath(VIANDOR_MANUAL_DIR));
        const QDir manuals(root.filePath(VIANDOR_MANUAL_DIR));
        for (const QString& name : installed) {
            QFile file(manuals.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        auto form = OpenForm1();
        QVERIFY(form);
        auto* manual = form->findChild<UserManual*>();
        QVERIFY(manual);
        manual->SetProgramFolder(root.filePath(VIANDOR_PROGRAM_DIR));
        QList<QUrl> urls;
        manual->SetOpener([&urls](const QUrl& url) {
            urls << url;
            return true;
        });
        SeenBox box;
        if (opened.isEmpty())
            DismissBoxWhenShown(form.get(), Dismiss::Ok, &box);
        QTest::keyClick(Find(*form, "Text2"), Qt::Key_F1);
        if (opened.isEmpty()) {
            QVERIFY(urls.isEmpty());
            QCOMPARE(box.Title, QString("Manual de usuario"));
            const QString expected =
                QDir::toNativeSeparators(QDir::cleanPath(manuals.filePath("manual.html")));
            QVERIFY2(box.Text.contains(expected), qPrintable(box.Text));
            QVERIFY(box.Text.contains("docs/manual.md"));
            return;
        }
        QCOMPARE(urls, QList<QUrl>{QUrl::fromLocalFile(
                           QFileInfo(manuals.filePath(opened)).canonicalFilePath())});
        // The window's menu item runs the same.
        manual->Action()->trigger();
        QCOMPARE(urls.size(), 2);
        QCOMPARE(manual->Action()->text(), QString("Manual de usuario (F1)"));
    }

    // No browser: xdg-open, as the desktop has it, ends with its status ("no
    // method available" is 3); missing, Qt finds nothing to open with. Where
    // it fails the program shows the manual in its own window.
    void withoutABrowserTheProgramShowsTheManual_data() {
        QTest::addColumn<QString>("xdgOpen"); // the script's body; "" for none
        QTest::addColumn<bool>("shownHere");
        QTest::newRow("xdg-open finds no method") << "exit 3" << true;
        QTest::newRow("the browser fails") << "exit 4" << true;
        QTest::newRow("no xdg-open at all") << "" << true;
        QTest::newRow("a browser takes it") << "exit 0" << false;
    }
    void withoutABrowserTheProgramShowsTheManual() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        QSKIP("xdg-open is the Linux desktop's");
#endif
        QFETCH(QString, xdgOpen);
        QFETCH(bool, shownHere);
        Installation installed;
        QVERIFY(installed.Make("Viandor, el manual"));
        QTemporaryDir bin;
        const QString called = bin.filePath("called");
        if (!xdgOpen.isEmpty()) {
            QFile script(bin.filePath("xdg-open"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Written whole, then named: seen only once complete.
            script.write(("#!/bin/sh\necho \"$1\" > '" + called + ".part' && /bin/mv '" + called +
                          ".part' '" + called + "'\n" + xdgOpen + "\n")
                             .toUtf8());
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        // Only the script on the path: nothing else opens files.
        qputenv("PATH", bin.path().toUtf8());
        auto form = OpenForm1();
        QVERIFY(form);
        auto* manual = form->findChild<UserManual*>();
        manual->SetProgramFolder(installed.ProgramFolder());
        QTest::keyClick(Find(*form, "Text2"), Qt::Key_F1);
        if (!xdgOpen.isEmpty())
            QTRY_VERIFY(QFile::exists(called));
        if (shownHere) {
            QTRY_VERIFY(ShownViewer(*form));
        } else {
            QTest::qWait(300);
        }
        qputenv("PATH", path);
        if (!xdgOpen.isEmpty()) {
            QFile file(called);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file by its path.
            QCOMPARE(
                QString::fromUtf8(file.readAll().trimmed()),
                QFileInfo(QDir(installed.Manuals()).filePath("manual.html")).canonicalFilePath());
        }
        QWidget* viewer = ShownViewer(*form);
        QCOMPARE(viewer != nullptr, shownHere);
        if (!shownHere)
            return;
        QCOMPARE(viewer->windowTitle(), QString("Manual de usuario"));
        auto* text = viewer->findChild<QTextBrowser*>();
        QVERIFY(text);
        QVERIFY2(text->toPlainText().contains("Viandor, el manual"),
                 qPrintable(text->toPlainText()));
        // Escape closes it.
        QTRY_VERIFY(viewer->isActiveWindow());
        QTest::keyClick(text, Qt::Key_Escape);
        QVERIFY(!ShownViewer(*form));
    }

    // Run from its build tree, the program finds the manual the build rendered.
    void theBuildTreesManualIsFound() {
#ifndef VIANDOR_BUILT_MANUAL
        QSKIP("this build renders no HTML manual (no pandoc)");
#else
        auto form = OpenForm1();
        QVERIFY(form);
        auto* manual = form->findChild<UserManual*>();
        manual->SetProgramFolder(VIANDOR_BUILT_PROGRAM_DIR);
        QCOMPARE(manual->InstalledManual(), QFileInfo(VIANDOR_BUILT_MANUAL).canonicalFilePath());
#endif
    }
};

QTEST_MAIN(UserManualTest)
#include "user_manual_test.moc"
