#include "ui/window_fonts.h"

#include <QStringList>

QFont WindowFont(int pixelSize, QFont::Weight weight)
{
    // "MS Sans Serif" is rarely installed outside Windows. Liberation Sans
    // keeps Arial's metrics, close to it, so that bold numbers such as
    // 0.00014753 still fit the 73-pixel output fields; DejaVu Sans is wider.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
            QStringList {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
