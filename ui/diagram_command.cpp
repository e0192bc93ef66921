#include "ui/main_window.h"

#include "ui/diagram_prefetch.h"

#include <array>

// Fills the dome and the fourteen isotherms on the active model, emptying
// them first; it runs at the end of the window's creation and on every
// change of model. The curves come from the computation started with the
// program when it was for this model, and are computed here otherwise. A
// fault of the classic model leaves the points computed before it added,
// then propagates; on the reference model it leaves the curves empty.
void TForm1::Diagramm()
{
    std::array<TCustomSeries*, kDiagramCurveNames.size()> targets {};
    for (std::size_t i = 0; i < targets.size(); ++i) {
        targets[i] = DiagramSeries(*this, kDiagramCurveNames[i]);
        targets[i]->ClearPoints();
    }
    std::optional<PrefetchedDiagram> prefetched = TakeDiagramPrefetch(model_);
    const PrefetchedDiagram diagram = prefetched ? std::move(*prefetched) : ComputeDiagram(model_);
    for (const DiagramCurve& curve : diagram.curves) {
        TCustomSeries* target = DiagramSeries(*this, curve.name);
        for (std::size_t k = 0; k < curve.x.size() && target != nullptr; ++k)
            target->AddPoint(curve.x[k], curve.y[k], QString(), clDefault);
    }
    if (diagram.failure)
        std::rethrow_exception(diagram.failure);
}
