#include "ui/diagram_prefetch.h"

#include "diagram/reference_diagram.h"

#include <memory>
#include <system_error>
#include <thread>

namespace {

// std::thread rather than std::async: the future's one-time flag would make
// the program load the dynamic loader as a library of its own.
struct Pending {
    thermo::ModelKind kind;
    PrefetchedDiagram result; // written by worker, read after joining it
    std::thread worker;

    ~Pending()
    {
        if (worker.joinable())
            worker.join();
    }
};

// Touched by the main thread only.
std::unique_ptr<Pending>& PendingPrefetch()
{
    static std::unique_ptr<Pending> pending;
    return pending;
}

} // namespace

PrefetchedDiagram ComputeDiagram(thermo::ModelKind kind)
{
    PrefetchedDiagram diagram;
    try {
        if (kind == thermo::ModelKind::Classic)
            CollectDiagramCurves(diagram.curves);
        else
            diagram.curves = DiagramCurves(kind);
    } catch (...) {
        diagram.failure = std::current_exception();
    }
    return diagram;
}

void StartDiagramPrefetch(thermo::ModelKind kind)
{
    TakeDiagramPrefetch(kind);
    auto pending = std::make_unique<Pending>();
    pending->kind = kind;
    Pending* target = pending.get();
    try {
        pending->worker = std::thread([target] { target->result = ComputeDiagram(target->kind); });
    } catch (const std::system_error&) {
        return;
    }
    PendingPrefetch() = std::move(pending);
}

std::optional<PrefetchedDiagram> TakeDiagramPrefetch(thermo::ModelKind kind)
{
    const std::unique_ptr<Pending> pending = std::move(PendingPrefetch());
    if (!pending)
        return std::nullopt;
    pending->worker.join();
    if (pending->kind != kind)
        return std::nullopt;
    return std::move(pending->result);
}
