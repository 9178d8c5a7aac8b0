// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/window_drawing.h"

#include "engine/design_sheet.h"
#include "layout/control_table.h"
#include "window/control_factory.h"
#include "window/form_controls.h"
#include "window/paper_look.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

namespace viandor {
namespace {

// The object type the handler is registered under and that TakeTheImagesPlace gives the picture's
// characters; the two must be this one value for the layout to call this object.
constexpr int DrawingObject = QTextFormat::UserObject + 1;

} // namespace

QPicture WindowDrawing(const DesignSheet& sheet) {
    const PaperPaletteScope paper;
    QWidget window;
    FormControls controls(&window);
    controls.Draw(DrawnView(sheet));
    // The widget's own width, but the printed form's height in twips, converted: the render below
    // is clipped to it, so anything lower is left off.
    const QSize size(window.width(), TwipsToPixels(PrintedFormHeight()));
    QPicture drawing;
    {
        // The painter must end before the bounding rect is set and the picture returned, since a
        // QPicture is finished when its painter ends.
        QPainter painter(&drawing);
        painter.fillRect(QRect(QPoint(), size), Qt::white);
        window.render(&painter, QPoint(), QRegion(QRect(QPoint(), size)));
    }
    // Fixed to the full size, whatever was drawn: WindowPicture and drawObject scale by these
    // bounds.
    drawing.setBoundingRect(QRect(QPoint(), size));
    return drawing;
}

WindowDrawingObject::WindowDrawingObject(QTextDocument& document, QPicture drawing,
                                         const QUrl& image)
    : QObject(&document), document(document), drawing(std::move(drawing)), image(image.toString()) {
    // The layout now asks this object for the size and drawing of every character whose object
    // type is DrawingObject.
    document.documentLayout()->registerHandler(DrawingObject, this);
}

// Setting HTML rebuilds every format, so this must run after each setHtml; only image fragments
// named by `image` change.
void WindowDrawingObject::TakeTheImagesPlace() {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat() || format.toImageFormat().name() != image)
                continue;
            QTextCharFormat drawn = format;
            drawn.setObjectType(DrawingObject);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(drawn);
        }
    }
}

QSizeF WindowDrawingObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    // The image's width and height attributes, in the document's pixels of
    // 96 to the inch, as the layout measured the image itself.
    const QTextImageFormat sized = format.toImageFormat();
    QSizeF size(sized.width(), sized.height());
    if (const QPaintDevice* device = document->documentLayout()->paintDevice())
        size *= device->logicalDpiY() / 96.0;
    return size;
}

void WindowDrawingObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                     const QTextFormat&) {
    const QRectF bounds = drawing.boundingRect();
    // Empty bounds would divide by zero in the scale below; nothing is drawn instead.
    if (bounds.isEmpty())
        return;
    painter->save();
    painter->translate(rect.topLeft());
    // Stretched separately in each direction to fill the rect that intrinsicSize gave.
    painter->scale(rect.width() / bounds.width(), rect.height() / bounds.height());
    painter->drawPicture(QPointF(0, 0), drawing);
    painter->restore();
}

} // namespace viandor
