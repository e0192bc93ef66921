#include "ui/format_significant.h"

#include "ui/decimal_separator.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// The decimal digits d1 d2 ... dk of a positive finite magnitude (d1 not 0,
// no trailing zeros) and the exponent E with magnitude = 0.d1...dk * 10^E.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

// The digits are those of the shortest text that reads back as the same
// double (std::to_chars without a precision). Rounding then acts on the
// number the user sees: 1.00005 is stored as 1.0000499999999999..., yet it
// reads as "1.00005" and so rounds up to 1.0001 with 5 digits, as it would on
// paper. Rounding the exact binary value would give 1 instead.
DecimalDigits ShortestDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific);
    // The text is "d.ddde+xx" or "de-xx".
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    DecimalDigits out;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            out.digits += text[i];
    }
    out.exponent = std::stoi(text.substr(e + 1)) + 1;
    return out;
}

void DropTrailingZeros(DecimalDigits& d)
{
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

// Keeps n digits; a following digit of 5 or more rounds the magnitude up,
// which may carry into a new leading digit (9.99996 -> 10 with n = 5).
void RoundToDigits(DecimalDigits& d, int n)
{
    if (static_cast<int>(d.digits.size()) <= n)
        return;
    const bool up = d.digits[static_cast<std::size_t>(n)] >= '5';
    d.digits.resize(static_cast<std::size_t>(n));
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
            d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.exponent;
        }
    }
    DropTrailingZeros(d);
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
    return QLatin1String(d.digits.substr(0, split)) + decimal + QLatin1String(d.digits.substr(split));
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
    DecimalDigits d = ShortestDigits(std::fabs(x));
    DropTrailingZeros(d);
    RoundToDigits(d, digits);
    const bool scientific = d.exponent > digits || d.exponent < -3;
    const QString text = scientific ? Scientific(d, decimal) : Fixed(d, decimal);
    return x < 0 ? u'-' + text : text;
}
