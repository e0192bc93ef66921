#include "ui/main_window.h"

#include "diagram/diagram_points.h"
#include "diagram/reference_diagram.h"

#include <array>

// Fills the dome and the fourteen isotherms on the active model, emptying
// them first; it runs at the end of the window's creation and on every
// change of model. On the classic model the points are added as the diagram
// produces them, so a fault of the property model would leave the points
// added before it.
void TForm1::Diagramm()
{
    std::array<TCustomSeries*, kDiagramCurveNames.size()> targets {};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i] = DiagramSeries(*this, kDiagramCurveNames[i]);
        targets[i]->ClearPoints();
    }
    if (model_ == thermo::ModelKind::Classic) {
        GenerateDiagramPoints([&targets](int curve, double x, double y) {
            targets[static_cast<std::size_t>(curve)]->AddPoint(x, y, QString(), clDefault);
        });
        return;
    }
    for (const DiagramCurve& curve : DiagramCurves(model_)) {
        TCustomSeries* target = DiagramSeries(*this, curve.name);
        for (std::size_t k = 0; k < curve.x.size() && target != nullptr; ++k)
            target->AddPoint(curve.x[k], curve.y[k], QString(), clDefault);
    }
}
