#pragma once
#include <QChar>

// The decimal separator of the user's locale, read once at first use. Entry
// fields turn both "," and "." into it; every number the window writes uses it.
QChar DecimalSeparator();
