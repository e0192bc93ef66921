#include "chart/chart_text.h"

QStringList TextLines(const QString& text)
{
    QStringList lines = text.split(QChar(LineSeparator));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool IsUpright(int angle)
{
    return angle == 90 || angle == 270;
}

bool IsLevel(int angle)
{
    return angle == 0 || angle == 180;
}
