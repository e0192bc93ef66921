#include "ui/format_significant.h"

#include "chart/number_format.h"
#include "ui/decimal_separator.h"

#include <cmath>
#include <string>

namespace {

void DropTrailingZeros(DecimalDigits& d)
{
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

QString Scientific(const DecimalDigits& d, QChar decimal)
{
    QString text(QLatin1Char(d.digits.front()));
    if (d.digits.size() > 1)
        text += decimal + QLatin1String(d.digits.substr(1));
    return text + u'E' + QString::number(d.exponent - 1);
}

QString Fixed(const DecimalDigits& d, QChar decimal)
{
    const int k = static_cast<int>(d.digits.size());
    if (d.exponent <= 0)
        return u'0' + QString(decimal) + QString(-d.exponent, u'0') + QLatin1String(d.digits);
    if (k <= d.exponent)
        return QLatin1String(d.digits) + QString(d.exponent - k, u'0');
    const auto split = static_cast<std::size_t>(d.exponent);
    return QLatin1String(d.digits.substr(0, split)) + decimal
        + QLatin1String(d.digits.substr(split));
}

} // namespace

QString FormatSignificant(double x, int n)
{
    return FormatSignificant(x, n, DecimalSeparator());
}

QString FormatSignificant(double x, int n, QChar decimal)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (x == 0)
        return QStringLiteral("0");
    const int digits = n < 1 ? 1 : n;
    // Rounding acts on the digits of the shortest text that reads back as x,
    // that is on the number the user sees: 1.00005 is stored as
    // 1.0000499999999999..., yet it reads as "1.00005" and so becomes 1.0001
    // with 5 digits, as it would on paper. The exact binary value would give 1.
    DecimalDigits d = ShortestDecimalDigits(std::fabs(x));
    DropTrailingZeros(d);
    // n digits kept; a carry may add a leading digit (9.99996 -> 10 with
    // n = 5), whose trailing zeros go with the others.
    RoundDecimalDigits(d, digits);
    DropTrailingZeros(d);
    const bool scientific = d.exponent > digits || d.exponent < -3;
    const QString text = scientific ? Scientific(d, decimal) : Fixed(d, decimal);
    return x < 0 ? u'-' + text : text;
}
