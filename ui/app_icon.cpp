#include "ui/app_icon.h"

#include "ui/deferred_icon_engine.h"

#include <QString>

QIcon ApplicationIcon()
{
    // Qt scales the nearest of these for the title bar and the task bar. Each
    // file is read when a size it serves is first asked for, not at start-up.
    return DeferredIcon({{QStringLiteral(":/icons/r717-64.png"), QSize(64, 64)},
        {QStringLiteral(":/icons/r717-256.png"), QSize(256, 256)}});
}
