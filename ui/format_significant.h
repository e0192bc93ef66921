#pragma once
#include <QChar>
#include <QString>

// A double as text with n significant digits in general decimal notation:
// plain digits for magnitudes from 1E-4 up to 10^n, "d,dddE-e" outside them,
// trailing zeros dropped, no "+" in the exponent. Temperatures are written
// with 4 digits, every other value of the window with 5.
//
// The two-argument form writes the locale's decimal separator
// (DecimalSeparator()); the other writes `decimal`.
QString FormatSignificant(double x, int n);
QString FormatSignificant(double x, int n, QChar decimal);
