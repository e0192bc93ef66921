#pragma once
#include <QString>

#include <optional>
#include <stdexcept>

// A text that does not read as a number. The message names the whole text:
// "'<text>' is not a valid floating point value".
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& text);
};

// Reads a field's text as a double, with the locale's decimal separator d:
//   spaces* [+|-] digits* [d digits*] [(E|e) [+|-] digits*] spaces*
// where the mantissa takes at least one character (a lone separator reads as
// 0, a lone sign fails) and "spaces" are character 32 only. A result too large
// for a double fails; one too small for it reads as 0. Throws EConvertError.
double ParseNumber(const QString& text);

// ParseNumber's value, or nothing where it would fail.
std::optional<double> TryParseNumber(const QString& text);
