// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/record_print.h"

#include "layout/control_table.h"
#include "layout/record_forms.h"
#include "window/control_factory.h"
#include "window/main_window.h"
#include "window/paper_look.h"
#include "window/text.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace viandor {
namespace {

const QUrl PictureName(QStringLiteral("viandor:window"));

QString Escaped(std::string_view text) { return Text(text).toHtmlEscaped(); }

QString RecordBody(const DesignRecord& record, const QString& date, QSizeF picture) {
    QString html = QStringLiteral("<div align=\"center\"><p style=\"font-size:15pt; "
                                  "font-weight:bold; margin:0\">%1</p><p style=\"font-size:10pt; "
                                  "margin-top:1mm\">%2</p>")
                       .arg(Escaped(record.Title), date.toHtmlEscaped());
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p></div>")
                .arg(PictureName.toString())
                .arg(qRound(picture.width()))
                .arg(qRound(picture.height()));
    if (record.State == RecordState::Stale)
        html += QStringLiteral("<table border=\"1\" cellpadding=\"6\" cellspacing=\"0\" "
                               "width=\"100%\"><tr><td><b>%1</b></td></tr></table>")
                    .arg(Escaped(DataChanged));
    auto line = [&html](const RecordEntry& entry) {
        html += QStringLiteral("<p style=\"margin:0\"><b>%1:</b> %2</p>")
                    .arg(Escaped(entry.Name), Escaped(ValueTextOf(entry)));
    };
    html += QStringLiteral("<p style=\"margin:0\"></p>");
    for (const RecordEntry& entry : DataRows(record))
        line(entry);
    html += QStringLiteral("<hr>");
    if (record.State == RecordState::NoResult) {
        html += QStringLiteral("<p><b>%1</b></p>").arg(Escaped(NoResult));
        return html;
    }
    html +=
        QStringLiteral("<p style=\"margin:0\"><b>%1</b></p>").arg(Escaped(record.ResultCaption));
    for (const RecordEntry& entry : ResultRows(record))
        line(entry);
    return html;
}

} // namespace

QString RecordDate() {
    return QLocale(QLocale::Spanish, QLocale::Spain)
        .toString(QDateTime::currentDateTime(), QStringLiteral("d 'de' MMMM 'de' yyyy, HH:mm"));
}

QImage WindowPicture(const DesignSheet& sheet, qreal scale) {
    const PaperPaletteScope paper;
    Form1 window;
    window.ShowSheet(sheet);
    const QSize size(window.width(), TwipsToPixels(PrintedFormHeight()));
    QImage picture(size * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    window.render(&picture, QPoint(), QRegion(QRect(QPoint(), size)));
    return picture;
}

void PaintRecord(QPrinter& printer, const DesignRecord& record, const DesignSheet& pictured,
                 const QString& date) {
    const QImage picture = WindowPicture(pictured, 3);
    const QSizeF page = printer.pageRect(QPrinter::DevicePixel).size();
    // The window a little larger than on screen, as the web page prints it,
    // never wider than the page. The document measures images in pixels of
    // 96 to the inch, whatever the printer's resolution.
    const qreal pagePixels = page.width() * 96.0 / printer.resolution();
    QSizeF shown = QSizeF(picture.size()) / picture.devicePixelRatio() * 1.2;
    if (shown.width() > pagePixels)
        shown *= pagePixels / shown.width();

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setPageSize(page);
    QFont font = document.defaultFont();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.addResource(QTextDocument::ImageResource, PictureName, picture);
    document.setHtml(RecordBody(record, date, shown));
    QPainter painter(&printer);
    DrawOnPaper(document, painter);
}

} // namespace viandor
