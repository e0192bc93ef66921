#pragma once
// An independent reading of a field's number, for randomized tests: the
// grammar as one regular expression and the value from the C library's
// strtod in the "C" locale (the process's own locale may want a comma), with
// none of the program's parsing code.
//
//   spaces* [+|-] (digits+ [d digits*] | d digits*) [(E|e) [+|-] digits*] spaces*
//
// where d is the decimal separator and "spaces" are character 32 only.
#include <QRegularExpression>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

// The parts of a text that matches the grammar, or nothing.
struct ReferenceParts {
    QString sign, integer, fraction, exponent;
};

inline QRegularExpression ReferenceExpression(QChar separator)
{
    const QString d = QRegularExpression::escape(QString(separator));
    return QRegularExpression(QStringLiteral(
        "\\A *([+-]?)(?:([0-9]+)(?:%1([0-9]*))?|%1([0-9]*))(?:[eE]([+-]?[0-9]*))? *\\z")
                                  .arg(d));
}

inline std::optional<ReferenceParts> ReferenceGrammar(const QString& text, QChar separator)
{
    // Compiled once for each of the two separators a locale can have.
    static const QRegularExpression comma = ReferenceExpression(u',');
    static const QRegularExpression point = ReferenceExpression(u'.');
    const QRegularExpression grammar = separator == u',' ? comma
        : separator == u'.'                              ? point
                                                         : ReferenceExpression(separator);
    const QRegularExpressionMatch match = grammar.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    ReferenceParts parts;
    parts.sign = match.captured(1);
    parts.integer = match.captured(2);
    parts.fraction = match.hasCaptured(3) ? match.captured(3) : match.captured(4);
    parts.exponent = match.captured(5);
    return parts;
}

// The value of a text that matches the grammar and does not overflow a
// double; nothing otherwise. Missing digits read as 0 ("d" is 0, "1e" is 1).
inline std::optional<double> ReferenceNumber(const QString& text, QChar separator)
{
    const std::optional<ReferenceParts> parts = ReferenceGrammar(text, separator);
    if (!parts)
        return std::nullopt;
    QString exponent = parts->exponent;
    if (exponent.isEmpty() || exponent == u"+" || exponent == u"-")
        exponent += u'0';
    const QString canonical = parts->sign
        + (parts->integer.isEmpty() ? QStringLiteral("0") : parts->integer) + u'.'
        + (parts->fraction.isEmpty() ? QStringLiteral("0") : parts->fraction) + u'e' + exponent;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const std::string c = canonical.toStdString();
    errno = 0;
    const double value = strtod_l(c.c_str(), nullptr, cLocale);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}
