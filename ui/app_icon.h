#pragma once
#include <QIcon>

// The program's icon: a saturation dome with its critical point, drawn at 64
// and 256 px (ui/icons) and stored among the resources. Every window of the
// program shows it.
QIcon ApplicationIcon();
