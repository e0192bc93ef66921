#include "ui/hints.h"

#include <QVariant>
#include <QObject>

namespace {

// A dynamic property rather than the tool-tip: Qt shows tool-tips by itself.
constexpr char kHintProperty[] = "hint";

} // namespace

void SetHint(QObject& control, const QString& hint)
{
    control.setProperty(kHintProperty, hint);
}

QString Hint(const QObject& control)
{
    return control.property(kHintProperty).toString();
}
