// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/record_print.h"

#include "layout/control_table.h"
#include "layout/printed_page.h"
#include "window/control_factory.h"
#include "window/form_controls.h"
#include "window/paper_look.h"
#include "window/text.h"
#include "window/window_drawing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include <algorithm>

namespace viandor {
namespace {

const QUrl PictureName(QStringLiteral("viandor:window"));

QString Escaped(std::string_view text) { return Text(text).toHtmlEscaped(); }

// How wide the text runs on the page, and the faces it is set in, to break
// a formula's line between its pieces only.
struct Measure {
    QFontMetricsF Regular, Bold;
    qreal Width;
};

// A piece whole: its blanks do not break.
QString Whole(const std::string& piece) {
    return Escaped(piece).replace(QChar(' '), QChar(0x00A0));
}

QString Line(const PrintedLine& line, const Measure& measure) {
    QString value;
    if (line.Pieces.empty()) {
        value = Escaped(line.Value);
    } else {
        // Each piece on the line while it fits, else on the next: the
        // document never has to break inside one.
        qreal used = measure.Bold.horizontalAdvance(Text(line.Name) + QStringLiteral(": "));
        const qreal space = measure.Regular.horizontalAdvance(QChar(' '));
        for (std::size_t i = 0; i < line.Pieces.size(); ++i) {
            const qreal width = measure.Regular.horizontalAdvance(Text(line.Pieces[i]));
            if (i > 0) {
                if (used + space + width > measure.Width) {
                    value += QStringLiteral("<br>");
                    used = 0;
                } else {
                    value += QChar(' ');
                    used += space;
                }
            }
            value += Whole(line.Pieces[i]);
            used += width;
        }
    }
    return QStringLiteral("<p style=\"margin:0\"><b>%1:</b> %2</p>").arg(Escaped(line.Name), value);
}

// A part's table as wide as the page: the first column names the rows, as
// wide as its longest name; the others are numbers, aligned on the right
// under their headings.
QString Table(const PrintedTable& table) {
    if (table.Rows.empty())
        return {};
    // The first column's cells on the left, the heading wide enough for the
    // longest name; the numbers on the right.
    auto cell = [](const char* tag, const std::string& text, QLatin1String attributes) {
        return QStringLiteral("<%1 valign=\"bottom\" %2>%3</%1>")
            .arg(QLatin1String(tag), attributes,
                 Escaped(text).replace('\n', QStringLiteral("<br>")));
    };
    const QLatin1String name("align=\"left\" width=\"46%\""), number("align=\"right\"");
    // A little smaller than the lines, as on the web page: the longest
    // check fits Letter paper beside the window.
    QString html = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" style=\"font-size:9pt\"><tr>");
    for (std::size_t i = 0; i < table.Columns.size(); ++i)
        html += cell("th", table.Columns[i], i == 0 ? name : number);
    html += QStringLiteral("</tr>");
    for (const std::vector<std::string>& row : table.Rows) {
        html += QStringLiteral("<tr>");
        for (std::size_t i = 0; i < row.size(); ++i)
            html += cell("td", row[i], i == 0 ? QLatin1String("align=\"left\"") : number);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// The lines filled in by hand, two to a row, each name followed by a line to
// write on.
QString HandFilled(const std::vector<std::string>& names) {
    if (names.empty())
        return {};
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i % 2 == 0)
            html += QStringLiteral("<tr>");
        // Name and line as long together whatever the name.
        const QString blank(std::max<qsizetype>(10, 44 - qsizetype(names[i].size())), QChar('_'));
        html +=
            QStringLiteral("<td width=\"50%\"><b>%1:</b> %2</td>").arg(Escaped(names[i]), blank);
        if (i % 2 == 1 || i + 1 == names.size())
            html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString RecordBody(const PrintedPage& page, QSizeF picture, const Measure& measure) {
    QString html = QStringLiteral("<div align=\"center\"><p style=\"font-size:15pt; "
                                  "font-weight:bold; margin:0\">%1</p><p style=\"font-size:10pt; "
                                  "margin-top:1mm\">%2</p>")
                       .arg(Escaped(page.Title), Escaped(page.Date));
    html += QStringLiteral("</div>") + HandFilled(page.HandFilled) +
            QStringLiteral("<div align=\"center\">");
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p></div>")
                .arg(PictureName.toString())
                .arg(qRound(picture.width()))
                .arg(qRound(picture.height()));
    if (!page.Notice.empty())
        html += QStringLiteral("<table border=\"1\" cellpadding=\"6\" cellspacing=\"0\" "
                               "width=\"100%\"><tr><td><b>%1</b></td></tr></table>")
                    .arg(Escaped(page.Notice));
    html += QStringLiteral("<p style=\"margin:0\"></p>");
    for (const PrintedLine& line : page.Data)
        html += Line(line, measure);
    for (const PagePart& part : page.Parts) {
        html += QStringLiteral("<hr>");
        // A heading alone is a statement, set apart as a paragraph.
        const QString margin =
            part.Lines.empty() ? QString() : QStringLiteral(" style=\"margin:0\"");
        html += QStringLiteral("<p%1><b>%2</b></p>").arg(margin, Escaped(part.Heading));
        for (const PrintedLine& line : part.Lines)
            html += Line(line, measure);
        html += Table(part.Table);
        for (const PrintedLine& line : part.Closing)
            html += Line(line, measure);
    }
    return html;
}

} // namespace

QImage WindowPicture(const DesignSheet& sheet, qreal scale) {
    const QPicture drawing = WindowDrawing(sheet);
    QImage picture(drawing.boundingRect().size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPicture(0, 0, drawing);
    return picture;
}

int PaintRecord(QPrinter& printer, const PrintedPage& page, const DesignSheet& pictured) {
    // The window drawn, not photographed: crisp at any zoom, text in a PDF.
    QPicture window = WindowDrawing(pictured);
    const QSizeF paper = printer.pageRect(QPrinter::DevicePixel).size();
    // The document measures images in pixels of 96 to the inch, whatever the
    // printer's resolution.
    const qreal pagePixels = paper.width() * 96.0 / printer.resolution();
    QSizeF shown = QSizeF(window.boundingRect().size()) * PrintedWindowScale;
    if (shown.width() > pagePixels)
        shown *= pagePixels / shown.width();

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setPageSize(paper);
    QFont font = document.defaultFont();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    auto* drawing = new WindowDrawingObject(document, std::move(window), PictureName);
    QFont bold = font;
    bold.setBold(true);
    // A little short of the text's width, for the rounding of advances.
    const Measure measure{QFontMetricsF(font, &printer), QFontMetricsF(bold, &printer),
                          (paper.width() - 2 * document.documentMargin()) * 0.97};
    document.setHtml(RecordBody(page, shown, measure));
    drawing->TakeTheImagesPlace();
    // Below a design's check, with a notice and an observation, the text
    // can outgrow short paper: the window gives way, a little at a time,
    // as far as the text needs.
    for (int step = 0; document.pageCount() > 1 && step < 25; ++step) {
        shown *= 0.97;
        document.setHtml(RecordBody(page, shown, measure));
        drawing->TakeTheImagesPlace();
    }
    QPainter painter(&printer);
    DrawOnPaper(document, painter);
    return document.pageCount();
}

} // namespace viandor
