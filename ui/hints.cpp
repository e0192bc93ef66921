#include "ui/hints.h"

#include <QVariant>
#include <QWidget>

namespace {

// A dynamic property rather than the tool-tip: Qt shows tool-tips by itself.
constexpr char kHintProperty[] = "hint";

} // namespace

void SetHint(QWidget& control, const QString& hint)
{
    control.setProperty(kHintProperty, hint);
}

QString Hint(const QWidget& control)
{
    return control.property(kHintProperty).toString();
}
