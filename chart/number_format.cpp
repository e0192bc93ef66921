#include "chart/number_format.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace {

struct MaskLayout {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minIntegerDigits = 0;
    int decimals = 0;
    int requiredDecimals = 0;
};

enum class MaskPart { Prefix, Integer, Fraction, Suffix };

MaskLayout ParseMask(const QString& mask)
{
    MaskLayout layout;
    MaskPart part = MaskPart::Prefix;
    bool zeroSeen = false;
    for (const QChar c : mask) {
        const bool placeholder = c == u'0' || c == u'#';
        if (part == MaskPart::Suffix) {
            layout.suffix += c;
        } else if (placeholder && part == MaskPart::Fraction) {
            ++layout.decimals;
            if (c == u'0')
                layout.requiredDecimals = layout.decimals;
        } else if (placeholder) {
            part = MaskPart::Integer;
            zeroSeen = zeroSeen || c == u'0';
            if (zeroSeen)
                ++layout.minIntegerDigits;
        } else if (c == u'.' && part != MaskPart::Fraction) {
            part = MaskPart::Fraction;
        } else if (c == u',' && part != MaskPart::Fraction) {
            layout.grouping = true;
            part = MaskPart::Integer;
        } else if (c == u',') {
            // A comma among the decimals has no meaning and is left out.
        } else if (part == MaskPart::Prefix) {
            layout.prefix += c;
        } else {
            part = MaskPart::Suffix;
            layout.suffix += c;
        }
    }
    return layout;
}

char DigitAt(const DecimalDigits& d, long position)
{
    if (position < 0 || position >= static_cast<long>(d.digits.size()))
        return '0';
    return d.digits[static_cast<std::size_t>(position)];
}

QString GroupThousands(const QString& digits, QChar group)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

bool AllZeros(const QString& digits)
{
    for (const QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

QString ShortestText(double value, QChar decimal)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return text.replace(u'.', decimal);
}

struct SystemSeparators {
    QChar decimal;
    QChar group;
};

// QLocale gives both separators as strings in Qt 6; every locale we can meet
// uses one character for each.
const SystemSeparators& SystemLocaleSeparators()
{
    static const SystemSeparators separators = [] {
        const QLocale locale = QLocale::system();
        const QString point = locale.decimalPoint();
        const QString group = locale.groupSeparator();
        return SystemSeparators {point.isEmpty() ? QChar(u'.') : point.front(),
            group.isEmpty() ? QChar(u',') : group.front()};
    }();
    return separators;
}

} // namespace

DecimalDigits ShortestDecimalDigits(double magnitude)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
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

void RoundDecimalDigits(DecimalDigits& d, long keep)
{
    if (keep >= static_cast<long>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.assign(1, '0');
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) {
        if (d.digits.empty())
            d.digits.assign(1, '0');
        return;
    }
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9')
        d.digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    }
}

QString FormatFloat(const QString& mask, double value)
{
    const SystemSeparators& s = SystemLocaleSeparators();
    return FormatFloat(mask, value, s.decimal, s.group);
}

QString FormatFloat(const QString& mask, double value, QChar decimal, QChar group)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (mask.isEmpty())
        return ShortestText(value == 0 ? 0.0 : value, decimal);

    const MaskLayout layout = ParseMask(mask);
    DecimalDigits d = value == 0 ? DecimalDigits {"0", 1} : ShortestDecimalDigits(std::fabs(value));
    // Rounded to the mask's decimals, halves away from zero.
    RoundDecimalDigits(d, static_cast<long>(d.exponent) + layout.decimals);

    QString integer;
    for (long i = 0; i < d.exponent; ++i)
        integer += QLatin1Char(DigitAt(d, i));
    while (integer.size() > 1 && integer.front() == u'0')
        integer.remove(0, 1);
    if (AllZeros(integer) && layout.minIntegerDigits == 0)
        integer.clear();
    if (integer.size() < layout.minIntegerDigits)
        integer.prepend(QString(layout.minIntegerDigits - integer.size(), u'0'));

    QString fraction;
    for (int i = 0; i < layout.decimals; ++i)
        fraction += QLatin1Char(DigitAt(d, static_cast<long>(d.exponent) + i));
    while (fraction.size() > layout.requiredDecimals && fraction.back() == u'0')
        fraction.chop(1);

    const bool negative = value < 0 && !(AllZeros(integer) && AllZeros(fraction));
    QString text = negative ? QStringLiteral("-") : QString();
    text += layout.prefix;
    text += layout.grouping ? GroupThousands(integer, group) : integer;
    if (!fraction.isEmpty())
        text += decimal + fraction;
    return text + layout.suffix;
}
