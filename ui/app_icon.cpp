#include "ui/app_icon.h"

#include <QString>

QIcon ApplicationIcon()
{
    // Qt scales the nearest of these for the title bar and the task bar.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/r717-64.png"), QSize(64, 64));
    icon.addFile(QStringLiteral(":/icons/r717-256.png"), QSize(256, 256));
    return icon;
}
