#pragma once
#include <QString>
#include <QStringList>

// The chart's texts separate their lines with CR (code 13).
inline constexpr char16_t LineSeparator = 13;

// The lines of a chart text; an empty remainder after the last separator is
// no line, so that a text always has at least one line.
QStringList TextLines(const QString& text);

// Text turned a quarter turn either way (90 or 270 degrees).
bool IsUpright(int angle);
// Text level or upside down (0 or 180 degrees).
bool IsLevel(int angle);
