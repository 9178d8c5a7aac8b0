#include "window/look.h"

#include <QApplication>
#include <QFont>
#include <QStringList>
#include <QStyleFactory>

namespace viandor {

void UseLayoutLook() {
    const QString family = QString::fromLatin1(LayoutFontFamily);
    QFont::removeSubstitutions(family);
    QFont::insertSubstitutions(family, {QStringLiteral("Liberation Sans"),
                                        QStringLiteral("Arimo"),
                                        QStringLiteral("DejaVu Sans")});
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);
}

} // namespace viandor
