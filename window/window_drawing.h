// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's picture on the printed record, drawn rather than
// photographed: its controls replayed as lines and text on the printer (or
// the preview), so that it is crisp at any zoom and its texts stay text in
// a PDF. The record's document holds it as an object of its own kind, sized
// as the page wants it, where its HTML has the picture's image.

#include <QObject>
#include <QPicture>
#include <QTextObjectInterface>

class QTextDocument;
class QUrl;

namespace viandor {

struct DesignSheet;

// The window's controls showing `sheet`, its client area down to the
// observations, as drawing commands.
QPicture WindowDrawing(const DesignSheet& sheet);

class WindowDrawingObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Draws `drawing` wherever `document` shows the image named `image`,
    // at that image's size.
    WindowDrawingObject(QTextDocument& document, QPicture drawing, const QUrl& image);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

    // Puts the drawing in the image's place again, after the document's
    // HTML was set anew.
    void TakeTheImagesPlace();

private:
    QTextDocument& document;
    QPicture drawing;
    QString image;
};

} // namespace viandor
