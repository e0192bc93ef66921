#pragma once
#include <QString>

class QWidget;

// The hint of a control: the text that the hint bar shows while the mouse
// pointer is over the control. It is kept apart from the tool-tip, so that no
// pop-up ever shows it.
void SetHint(QWidget& control, const QString& hint);

// The control's own hint, empty when it has none.
QString Hint(const QWidget& control);
