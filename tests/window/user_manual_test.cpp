// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// F1 opens the user's manual installed with the program, found from the
// program's folder as the packages install both (here a scratch prefix laid
// out as CMake installs it), through the desktop's browser (here a recorder
// of the URL it would open). Without a manual, a message says where it was
// looked for.

#include "form_fixture.h"
#include "window/look.h"
#include "window/user_manual.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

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
};

QTEST_MAIN(UserManualTest)
#include "user_manual_test.moc"
