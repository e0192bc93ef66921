#pragma once
#include <QString>

class QObject;

// The hint of a control or a menu item: the text that the hint bar shows
// while the mouse pointer is over it. It is kept apart from the tool-tip and
// the status tip, so that no pop-up or status bar ever shows it.
void SetHint(QObject& control, const QString& hint);

// The control's own hint, empty when it has none.
QString Hint(const QObject& control);
