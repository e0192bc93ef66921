#pragma once
#include <QChar>
#include <QString>

#include <string>

// A number as text through a format mask, as the axis labels ("#,##0.###")
// and the marks ("#,##0.###", "##0.## %") write it.
//
// Mask characters: `0` a required digit, `#` an optional digit, `.` the
// decimal point (the first one), `,` anywhere in the integer part turns on
// grouping by thousands. Every other character is copied: those before the
// first digit placeholder in front of the number, the rest after it. The
// value is rounded to as many decimals as the mask has placeholders after the
// point, halves away from zero; optional decimals that come out as trailing
// zeros are dropped, and the point with them when no decimal remains. The
// integer part has at least as many digits as there are placeholders from its
// first `0` on. A value that rounds to zero carries no minus sign. An empty
// mask writes the shortest text that reads back as the value.
//
// The first form uses the separators of the system locale (read once), the
// second the ones given.
QString FormatFloat(const QString& mask, double value);
QString FormatFloat(const QString& mask, double value, QChar decimal, QChar group);

// The decimal digits of a positive finite magnitude as in its shortest text
// that reads back as the same double (std::to_chars without a precision):
// magnitude = 0.digits * 10^exponent, the first digit not 0. Both formatters
// round these digits rather than the binary value, so that a number rounds
// as its reader sees it: 0.125 stored as 0.12500000000000000 and 1.005 stored
// as 1.00499999999999989... round up at their last digit, as on paper.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits ShortestDecimalDigits(double magnitude);

// Keeps the first `keep` digits of d and rounds half up on the magnitude: a
// dropped digit of 5 or more adds one at the last kept digit, and a carry out
// of the leading digit becomes a new leading 1 with the exponent one higher
// (0.99996 kept to 4 digits is 0.1 * 10^1). With `keep` 0 every digit is
// dropped: the value becomes that new leading 1 or, below a half, the digits
// "0"; a negative `keep` always leaves "0". Nothing changes when d has no more
// than `keep` digits. The mask formatter keeps exponent + decimals digits, the
// significant-digit formatter n of them.
void RoundDecimalDigits(DecimalDigits& d, long keep);
