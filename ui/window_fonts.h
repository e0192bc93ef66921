#pragma once
#include <QFont>

// The window font: "MS Sans Serif", which falls back to the system's sans
// face where it is missing. Sizes are pixel sizes at 96 dpi: 8 pt = 11 px,
// 10 pt = 13 px.
QFont WindowFont(int pixelSize = 11, QFont::Weight weight = QFont::Normal);
