#include "ui/main_window.h"

#include "diagram/diagram_points.h"

#include <array>

// Fills the dome and the fourteen isotherms; runs once, at the end of the
// window's creation. The isotherm series are empty then and are not cleared.
// Points are added as the diagram produces them, so a fault of the property
// model would leave the points added before it.
void TForm1::Diagramm()
{
    bubble->ClearPoints();
    dew_1->ClearPoints();
    dew_2->ClearPoints();

    std::array<TCustomSeries*, kDiagramCurveNames.size()> targets{};
    for (std::size_t i = 0; i < targets.size(); ++i)
        targets[i] = DiagramSeries(*this, kDiagramCurveNames[i]);
    GenerateDiagramPoints([&targets](int curve, double x, double y) {
        targets[static_cast<std::size_t>(curve)]->AddPoint(x, y, QString(), clDefault);
    });
}
