#include "ui/parse_number.h"

#include "ui/decimal_separator.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The accepted text brought into the neutral form "-123.456e-7" that
// std::from_chars reads independently of the C locale.
struct NormalisedNumber {
    std::string text;
    // Decimal exponent E of the value written as 0.d1d2... x 10^E; when the
    // value is out of a double's range, its sign tells overflow from underflow.
    long long magnitude = 0;
};

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype SkipSpaces(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

// Appends the digits starting at i to out and returns the index after them.
qsizetype TakeDigits(const QString& text, qsizetype i, std::string& out)
{
    while (i < text.size() && IsDigit(text[i]))
        out += char(text[i++].unicode());
    return i;
}

// Exponent digits, saturated far beyond any double's range so that a very long
// exponent cannot overflow the integer.
qsizetype TakeExponent(const QString& text, qsizetype i, long long& exponent)
{
    constexpr long long kSaturation = 1'000'000'000;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    for (; i < text.size() && IsDigit(text[i]); ++i)
        exponent = std::min(kSaturation, exponent * 10 + text[i].digitValue());
    if (negative)
        exponent = -exponent;
    return i;
}

// E of the mantissa written as 0.d1d2... x 10^E: an integer part "00123"
// gives 3, a fraction "0012" with no integer digits gives -2, zero gives 0.
long long LeadingDigitPosition(const std::string& integer, const std::string& fraction)
{
    const auto firstInteger = integer.find_first_not_of('0');
    if (firstInteger != std::string::npos)
        return static_cast<long long>(integer.size() - firstInteger);
    const auto firstFraction = fraction.find_first_not_of('0');
    if (firstFraction != std::string::npos)
        return -static_cast<long long>(firstFraction);
    return 0;
}

bool Normalise(const QString& text, NormalisedNumber& number)
{
    qsizetype i = SkipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';

    const qsizetype mantissaStart = i;
    std::string integer, fraction;
    i = TakeDigits(text, i, integer);
    if (i < text.size() && text[i] == DecimalSeparator())
        i = TakeDigits(text, i + 1, fraction);
    if (i == mantissaStart)
        return false;

    long long exponent = 0;
    if (i < text.size() && (text[i] == u'E' || text[i] == u'e'))
        i = TakeExponent(text, i + 1, exponent);
    if (SkipSpaces(text, i) != text.size())
        return false;

    number.magnitude = LeadingDigitPosition(integer, fraction) + exponent;
    number.text.clear();
    if (negative)
        number.text += '-';
    number.text += integer.empty() ? std::string("0") : integer;
    if (!fraction.empty())
        number.text += '.' + fraction;
    number.text += 'e' + std::to_string(exponent);
    return true;
}

} // namespace

EConvertError::EConvertError(const QString& text)
    : std::runtime_error(
        QString(u'\'' + text + QStringLiteral("' is not a valid floating point value"))
            .toStdString())
{ }

double ParseNumber(const QString& text)
{
    NormalisedNumber number;
    if (!Normalise(text, number))
        throw EConvertError(text);

    double value = 0;
    const char* const first = number.text.data();
    const char* const last = first + number.text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range && number.magnitude < 0)
        return number.text.front() == '-' ? -0.0 : 0.0;
    if (error != std::errc() || end != last)
        throw EConvertError(text);
    return value;
}

std::optional<double> TryParseNumber(const QString& text)
{
    try {
        return ParseNumber(text);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}
