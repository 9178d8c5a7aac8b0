// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Form1 on a high-DPI screen (run with QT_SCALE_FACTOR=2, and at 1): every control's
// place and size in device pixels is the layout table's twips times the
// factor, the window is painted at that size, no two controls of a container
// overlap (but for the one overlap the layout draws on purpose), and no
// caption is cut in any of the four modes.

#include "form_fixture.h"
#include "layout/control_table.h"
#include "window/look.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <cmath>

using namespace viandor;
using namespace viandor::testing;

namespace {

// Twips to device pixels at the given factor.
int Device(int twips, double factor) {
    return static_cast<int>(std::lround(twips * factor / TwipsPerPixel));
}

QRect DeviceRect(const ControlRow& row, double factor) {
    return {Device(row.Left, factor), Device(row.Top, factor), Device(row.Width, factor),
            Device(row.Height, factor)};
}

QRect DeviceRect(const QWidget* widget, double ratio) {
    const QRect g = widget->geometry();
    return {static_cast<int>(std::lround(g.x() * ratio)),
            static_cast<int>(std::lround(g.y() * ratio)),
            static_cast<int>(std::lround(g.width() * ratio)),
            static_cast<int>(std::lround(g.height() * ratio))};
}

} // namespace

class HighDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<DesignWindow> form;
    double factor = 0;

    // The box around what a widget paints other than its background, in
    // device pixels, when it is given the size `size` for a moment.
    static QRect InkAt(QWidget* widget, QSize size) {
        const QSize original = widget->size();
        widget->resize(size);
        const QImage image = widget->grab().toImage();
        widget->resize(original);
        // Growing leaves the bottom-right corner as bare background.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != background)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    // A widget's caption is cut when giving it more room lets it paint more:
    // a taller label (same width, so it wraps the same) or a wider and taller
    // option shows ink its own size hides.
    static QString CutByItsSize(QWidget* widget, bool growWidth) {
        const int more = 10;
        const QSize grown = widget->size() + QSize(growWidth ? more : 0, more);
        const QSize own = InkAt(widget, widget->size()).size();
        const QSize whole = InkAt(widget, grown).size();
        if (own == whole)
            return {};
        return QString("paints %1x%2 device pixels, %3x%4 with more room")
            .arg(own.width())
            .arg(own.height())
            .arg(whole.width())
            .arg(whole.height());
    }

    // The same by measure, for controls whose paint grows with them (frames,
    // buttons, boxed labels, text boxes): the ink of the text must fit the
    // room the style leaves for it.
    static QString CutText(const QString& text, const QFont& font, double room) {
        const double ink = QFontMetricsF(font).tightBoundingRect(text).width();
        if (ink <= room)
            return {};
        return QString("\"%1\" is %2 wide, has %3").arg(text).arg(ink).arg(room);
    }

    static QString CutCaption(QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty())
                return {};
            // A single word wider than the label is cut however it wraps.
            for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
                if (QString why = CutText(word, label->font(), label->contentsRect().width());
                    !why.isEmpty())
                    return why;
            if (label->frameShape() != QFrame::NoFrame || label->autoFillBackground())
                return CutText(label->text(), label->font(), label->contentsRect().width());
            return CutByItsSize(label, false);
        }
        if (auto* option = qobject_cast<QRadioButton*>(widget))
            return CutByItsSize(option, true);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton style;
            style.initFrom(button);
            return CutText(button->text(), button->font(),
                           button->style()
                               ->subElementRect(QStyle::SE_PushButtonContents, &style, button)
                               .width());
        }
        if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            QStyleOptionGroupBox style;
            style.initFrom(frame);
            style.text = frame->title();
            style.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &style,
                                                               QStyle::SC_GroupBoxLabel, frame);
            if (label.right() >= frame->width())
                return QString("\"%1\" ends at %2, the frame at %3")
                    .arg(frame->title())
                    .arg(label.right())
                    .arg(frame->width());
            return CutText(frame->title(), frame->font(), label.width());
        }
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            QStyleOptionFrame style;
            style.initFrom(box);
            style.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &style, box);
            const QRect room = box->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &style, box)
                                   .marginsRemoved(box->textMargins());
            return CutText(box->text(), box->font(),
                           room.width() - 4); // QLineEdit's 2-pixel margins
        }
        return {};
    }

private slots:
    void initTestCase() {
        UseLayoutLook();
        factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(factor >= 1, "run with QT_SCALE_FACTOR set");
    }
    void init() {
        form = OpenForm1();
        QVERIFY(form);
    }
    void cleanup() { form.reset(); }

    void theWindowIsScaledByTheFactor() {
        QCOMPARE(form->devicePixelRatioF(), factor);
        QCOMPARE(DeviceRect(form.get(), factor).size(),
                 QSize(Device(FormWidth, factor), Device(FormHeight, factor)));
    }

    void everyControlIsTheTableTimesTheFactor() {
        for (const ControlRow& row : ControlTable) {
            QWidget* widget = Find(*form, row.Name);
            QVERIFY2(widget, row.Name.data());
            QCOMPARE(widget->devicePixelRatioF(), factor);
            QCOMPARE(DeviceRect(widget, factor), DeviceRect(row, factor));
        }
    }

    // The painted window has the device size, and the two coloured banners
    // fill their scaled places: black credit line, silver title.
    void theWindowIsPaintedAtTheDeviceSize() {
        const QImage image = form->grab().toImage();
        QCOMPARE(image.size(), QSize(Device(FormWidth, factor), Device(FormHeight, factor)));
        const struct {
            const char* Name;
            QColor Fill;
        } banners[] = {{"Label14", Qt::black}, {"Label13", QColor(192, 192, 192)}};
        for (const auto& banner : banners) {
            const ControlRow* row = FindControl(banner.Name);
            QVERIFY2(row, banner.Name);
            const QRect place = DeviceRect(*row, factor);
            // Inside the corners, clear of the border and of the centred text.
            const int inset = static_cast<int>(3 * factor);
            for (const QPoint corner :
                 {place.topLeft() + QPoint(inset, inset), place.topRight() + QPoint(-inset, inset),
                  place.bottomLeft() + QPoint(inset, -inset),
                  place.bottomRight() + QPoint(-inset, -inset)})
                QCOMPARE(image.pixelColor(corner), banner.Fill);
            // Just above the banner, the window's own face shows again.
            QVERIFY(image.pixelColor(place.center().x(), place.top() - 2) != banner.Fill);
        }
    }

    void noTwoControlsOverlap() {
        const int labelOverlap = Device(15, factor); // Text5 is drawn over Label4's edge
        for (const ControlRow& row : ControlTable)
            QVERIFY2(Find(*form, row.Name), row.Name.data());
        for (const ControlRow& a : ControlTable) {
            const QRect aRect = DeviceRect(Find(*form, a.Name), factor);
            if (a.Container != FormName) {
                const QRect inside(QPoint(0, 0),
                                   DeviceRect(Find(*form, a.Container), factor).size());
                QVERIFY2(inside.contains(aRect), a.Name.data());
            }
            for (const ControlRow& b : ControlTable) {
                if (&a >= &b || a.Container != b.Container)
                    continue;
                const QRect common = aRect & DeviceRect(Find(*form, b.Name), factor);
                const bool drawnOver = (a.Name == "Label4" && b.Name == "Text5");
                if (drawnOver)
                    QCOMPARE(common.width(), labelOverlap);
                else
                    QVERIFY2(common.isEmpty(),
                             qPrintable(Text(a.Name) + " overlaps " + Text(b.Name)));
            }
        }
    }

    void noCaptionIsCut_data() {
        QTest::addColumn<QString>("pavement");
        QTest::addColumn<QString>("analysis");
        QTest::newRow("flexible design") << "Option1_0"
                                         << "Option2_0";
        QTest::newRow("flexible traffic") << "Option1_0"
                                          << "Option2_1";
        QTest::newRow("rigid design") << "Option1_1"
                                      << "Option2_0";
        QTest::newRow("rigid traffic") << "Option1_1"
                                       << "Option2_1";
    }
    void noCaptionIsCut() {
        QFETCH(QString, pavement);
        QFETCH(QString, analysis);
        Choose(*form, pavement.toStdString());
        Choose(*form, analysis.toStdString());
        QVERIFY(Find<QRadioButton>(*form, pavement.toStdString())->isChecked());
        QVERIFY(Find<QRadioButton>(*form, analysis.toStdString())->isChecked());
        // Frame7's two-line captions are the tightest: 25 pixels for two lines,
        // descenders of "(psi)" and "(J)" included.
        QStringList cut;
        for (const ControlRow& row : ControlTable)
            if (const QString why = CutCaption(Find(*form, row.Name)); !why.isEmpty())
                cut << Text(row.Name) + ": " + why;
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    // The longest results and observations the engine writes fit the result
    // box and the observation line.
    void longResultsAndObservationsFit_data() {
        QTest::addColumn<ExampleRun>("run");
        QTest::addColumn<QString>("result");
        QTest::newRow("thick slab") << ExampleRun{&ThickRigid, false} << Text(ThickRigid.Design);
        QTest::newRow("rigid traffic") << ExampleRun{&ThickRigid, true} << Text(ThickRigid.Traffic);
        QTest::newRow("thin slab") << ExampleRun{&MinimumRigid, false} << Text(MinimumRigid.Design);
        QTest::newRow("flexible traffic")
            << ExampleRun{&LongestFlexible, true} << Text(LongestFlexible.Traffic);
    }
    void longResultsAndObservationsFit() {
        QFETCH(ExampleRun, run);
        QFETCH(QString, result);
        std::vector<Warning> refusals;
        RecordWarnings(*form, refusals);
        TypeRun(*form, run);
        Press(*form, "Command1");
        QVERIFY(refusals.empty());
        QCOMPARE(Result(*form), result);
        QVERIFY(!Observation(*form).isEmpty());
        for (const char* name : {"Text6", "Label12"})
            QVERIFY2(CutCaption(Find(*form, name)).isEmpty(),
                     qPrintable(CutCaption(Find(*form, name))));
    }
};
QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
