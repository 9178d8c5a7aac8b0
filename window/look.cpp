#include "window/look.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleFactory>

namespace viandor {
namespace {

// The classic style with the narrower gap between an option's indicator and
// its caption that the layout was measured with; Qt's default gap of 6
// pixels cuts the last letter of "Pavimento flexible".
class LayoutStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void UseLayoutLook() {
    const QString family = QString::fromLatin1(LayoutFontFamily);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, {QStringLiteral("Liberation Sans"),
                                        QStringLiteral("Arimo"),
                                        QStringLiteral("DejaVu Sans")});
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(new LayoutStyle(classic));
}

} // namespace viandor
