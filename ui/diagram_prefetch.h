#pragma once
// The diagram's curves computed on a second thread during start-up. They take
// a few milliseconds of model calls; main() starts them for the remembered
// model before the window is created, so that they run while Qt loads its
// fonts and builds the widgets, and the window's first Diagramm() takes the
// finished curves instead of computing them itself.
#include "diagram/diagram_points.h"
#include "thermo/property_model.h"

#include <exception>
#include <optional>
#include <vector>

struct PrefetchedDiagram {
    // The points computed up to the end or up to a fault of the model: on
    // the classic model the curves so far, on the reference model none.
    std::vector<DiagramCurve> curves;
    // The model's exception, when one ended the computation.
    std::exception_ptr failure;
};

// The curves of kind as Diagramm() adds them, with a fault kept rather than
// thrown.
PrefetchedDiagram ComputeDiagram(thermo::ModelKind kind);

// Starts ComputeDiagram(kind) on a thread of its own, replacing any earlier
// computation that was not taken. Where no thread can be started nothing is
// started, and the window computes the curves itself.
void StartDiagramPrefetch(thermo::ModelKind kind);

// The curves started for kind, waited for; nothing when none were started
// for kind (curves started for another kind are waited for and dropped).
// Each computation is taken once.
std::optional<PrefetchedDiagram> TakeDiagramPrefetch(thermo::ModelKind kind);
