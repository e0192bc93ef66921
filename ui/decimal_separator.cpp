#include "ui/decimal_separator.h"

#include <QLocale>

QChar DecimalSeparator()
{
    // QLocale::decimalPoint() is a QString in Qt 6; every locale we can meet
    // uses a single character for it.
    static const QChar separator = [] {
        const QString point = QLocale::system().decimalPoint();
        return point.isEmpty() ? QChar(u'.') : point.front();
    }();
    return separator;
}
