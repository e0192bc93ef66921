#pragma once

class QWidget;

// Centres a window on the primary screen's work area, frame included. A
// window taller or wider than that area keeps its title bar on the screen:
// it is pinned to the area's top or left edge instead.
void CenterOnDesktop(QWidget& window);
