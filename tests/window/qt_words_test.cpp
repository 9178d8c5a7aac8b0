// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own words in the window follow the desktop's language: the warning
// box's button and a field's context menu. Each run names the language in
// LC_ALL and LANGUAGE (Spanish, then English); the program's start loads
// Qt's catalogue for it the same way.

#include "form_fixture.h"
#include "tests/expected_texts.h"
#include "window/look.h"
#include "window/qt_translation.h"

#include <QLocale>
#include <QMenu>

#include <memory>

using namespace viandor;
using namespace viandor::testing;

namespace {

// What a desktop in that language shows.
struct QtWords {
    QString Language; // ISO 639 code
    QString Ok;       // the warning box's button
    QString Undo;     // the first entry of a field's context menu
};

const QtWords Expected[] = {
    {"es", "Aceptar", "&Deshacer"},
    {"en", "OK", "&Undo"},
};

} // namespace

class QtWordsTest : public QObject {
    Q_OBJECT

    QtWords words;
    std::unique_ptr<DesignWindow> form;

private slots:
    void initTestCase() {
        const QString language = QString::fromLocal8Bit(qgetenv("LC_ALL")).left(2);
        const QtWords* row = nullptr;
        for (const QtWords& candidate : Expected)
            if (candidate.Language == language)
                row = &candidate;
        if (row == nullptr)
            QFAIL("run with LC_ALL naming a Spanish or an English locale");
        words = *row;
        // The desktop reports the language asked for (under Wine as well),
        // so the words below are that language's.
        const QStringList uiLanguages = QLocale::system().uiLanguages();
        QVERIFY(!uiLanguages.isEmpty());
        QCOMPARE(uiLanguages.first().left(2), words.Language);

        const QString loaded = UseQtTranslation();
        QVERIFY2(loaded.endsWith("qtbase_" + words.Language + ".qm"), qPrintable(loaded));
        UseLayoutLook();
    }
    void init() {
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void theWarningBoxButton() {
        // At start-up "Calcular" is refused: the program's own box.
        SeenBox box;
        DismissBoxWhenShown(form.get(), Dismiss::Ok, &box);
        Press(*form, "Command1");
        QCOMPARE(box.Title, QString(WarningTitleText));
        QCOMPARE(box.OkText, words.Ok);
    }

    void aFieldsContextMenu() {
        const std::unique_ptr<QMenu> menu(
            Control<QLineEdit>(*form, "Text2")->createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        // The entry's text, without the shortcut after its tab.
        QCOMPARE(menu->actions().first()->text().section('\t', 0, 0), words.Undo);
    }
};

QTEST_MAIN(QtWordsTest)
#include "qt_words_test.moc"
