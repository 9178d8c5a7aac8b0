// SPDX-FileCopyrightText: 2026 The Viandor developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/look.h"

#include "layout/control_table.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>
#include <QTextLayout>

namespace viandor {
namespace {

// Lays out `text` wrapped at `rect`'s width with successive lines one font
// height (ascent + descent) apart, and draws it aligned in `rect`.
void DrawWrappedLines(QPainter* painter, const QRect& rect, int flags, const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, painter->font(), painter->device());
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    if (flags & Qt::TextForceRightToLeft)
        option.setTextDirection(Qt::RightToLeft);
    else if (flags & Qt::TextForceLeftToRight)
        option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent(); // height() rounds up
    }
    layout.endLayout();
    qreal top = rect.top();
    if (flags & Qt::AlignBottom)
        top = rect.top() + rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - height) / 2;
    layout.draw(painter, QPointF(rect.left(), top));
}

// The classic style as the layout was measured with it:
// - the narrower gap between an option's indicator and its caption; Qt's
//   default gap of 6 pixels cuts the last letter of "Pavimento flexible";
// - wrapped captions set one font height per line, as the classic desktop's
//   DrawText does, without the external leading Qt adds between lines: the
//   two-line captions beside the rigid inputs are 25 pixels tall, and with
//   the leading their second line's descenders fall off the bottom at a
//   scale factor of 2.
class LayoutStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override {
        // Mnemonics and dithered disabled text keep Qt's own drawing.
        if (!(flags & Qt::TextWordWrap) || (flags & Qt::TextShowMnemonic) || text.isEmpty() ||
            (!enabled && proxy()->styleHint(SH_DitherDisabledText))) {
            QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
            return;
        }
        painter->save();
        if (textRole != QPalette::NoRole)
            painter->setPen(QPen(palette.brush(textRole), painter->pen().widthF()));
        if (!enabled && proxy()->styleHint(SH_EtchDisabledText)) {
            const QPen pen = painter->pen();
            painter->setPen(palette.light().color());
            DrawWrappedLines(painter, rect.translated(1, 1), flags, text);
            painter->setPen(pen);
        }
        DrawWrappedLines(painter, rect, flags, text);
        painter->restore();
    }
};

} // namespace

void UseLayoutLook() {
    const QString family = QString::fromLatin1(LayoutFontFamily);
    QFont::removeSubstitutions(family);
#ifdef _WIN32
    // Only a Windows without it (Wine) needs a stand-in: Arial's metrics,
    // as on Linux, before Tahoma, which cuts "Pavimento flexible".
    QFont::insertSubstitutions(family, {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                        QStringLiteral("Tahoma")});
#else
    QFont::insertSubstitutions(family, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                        QStringLiteral("DejaVu Sans")});
#endif
    // The layout's font is the program's default too: every widget starts
    // from the application font before it takes its window's, and a text
    // box lays out its (empty) text at once, which would load the desktop's
    // font (DejaVu Sans) only to drop it. The warning box shows it as well.
    QFont font(family);
    font.setPointSizeF(DefaultPointSize);
    QApplication::setFont(font);
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new LayoutStyle(classic));
}

} // namespace viandor
