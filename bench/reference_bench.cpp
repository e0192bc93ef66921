// Timing of the reference model: one evaluation of the Helmholtz energy with
// every derivative, saturation by T and by p, and the public state functions
// in each region (transport properties included). Each benchmark cycles
// through a few inputs of its region. Goals on the development machine
// (Release): (p, T) <= 3 us, saturation <= 5 us, (p, h) and (p, s) <= 10 us.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "reference/helmholtz.h"
#include "reference/reference_state.h"

namespace {

using reference::State;

template <typename Call>
void Cycle(
    benchmark::State& state, const std::vector<double>& a, const std::vector<double>& b, Call call)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(call(a[i], b[i]));
        i = (i + 1) % a.size();
    }
}

void HelmholtzAllDerivatives(benchmark::State& state)
{
    const std::vector<double> delta = {0.002, 0.9, 2.7, 3.1};
    const std::vector<double> tau = {1.6, 1.01, 1.5, 0.7};
    Cycle(state, delta, tau, [](double d, double t) {
        const reference::TauFactors factors(t);
        const reference::Residual r = reference::ResidualAt(d, factors);
        const reference::Ideal i = reference::IdealAt(t);
        return r.a + r.d + r.dd + r.t + r.tt + r.dt + i.a + i.t + i.tt;
    });
}
BENCHMARK(HelmholtzAllDerivatives);

void SaturationByT(benchmark::State& state)
{
    const std::vector<double> T = {200.0, 260.0, 300.0, 350.0, 400.0};
    Cycle(state, T, T, [](double t, double) { return reference::SaturationByT(t).vapour.p; });
}
BENCHMARK(SaturationByT);

void SaturationByP(benchmark::State& state)
{
    const std::vector<double> p = {1e4, 2e5, 1e6, 4e6, 1e7};
    Cycle(state, p, p, [](double q, double) { return reference::SaturationByP(q).vapour.T; });
}
BENCHMARK(SaturationByP);

// (T, p) per region: compressed liquid, superheated vapour, supercritical.
void StateTP(benchmark::State& state, std::vector<double> T, std::vector<double> p)
{
    Cycle(state, T, p, [](double t, double q) { return reference::StateTP(t, q).rho; });
}
BENCHMARK_CAPTURE(StateTP, Liquid, {220.0, 280.0, 320.0, 380.0}, {1e5, 2e6, 5e7, 2e7});
BENCHMARK_CAPTURE(StateTP, Vapour, {250.0, 300.0, 380.0, 450.0}, {1e4, 1e5, 2e6, 5e6});
BENCHMARK_CAPTURE(StateTP, Supercritical, {410.0, 450.0, 550.0, 700.0}, {1.2e7, 3e7, 1e8, 5e8});

// (p, h) and (p, s) per region, the inputs taken from (T, p) states and from
// qualities of 0.2 to 0.8.
struct RegionInputs {
    std::vector<double> p, h, s;
};

RegionInputs FromTP(const std::vector<double>& T, const std::vector<double>& p)
{
    RegionInputs in {p, {}, {}};
    for (std::size_t i = 0; i < T.size(); ++i) {
        const State s = reference::StateTP(T[i], p[i]);
        in.h.push_back(s.h);
        in.s.push_back(s.s);
    }
    return in;
}

RegionInputs TwoPhase()
{
    RegionInputs in;
    const double p[] = {1e4, 2e5, 1e6, 4e6};
    const double x[] = {0.2, 0.4, 0.6, 0.8};
    for (int i = 0; i < 4; ++i) {
        const State s = reference::StatePX(p[i], x[i]);
        in.p.push_back(p[i]);
        in.h.push_back(s.h);
        in.s.push_back(s.s);
    }
    return in;
}

RegionInputs Region(int region)
{
    switch (region) {
    case 0:
        return FromTP({220.0, 280.0, 320.0, 380.0}, {1e5, 2e6, 5e7, 2e7});
    case 1:
        return TwoPhase();
    case 2:
        return FromTP({250.0, 300.0, 380.0, 450.0}, {1e4, 1e5, 2e6, 5e6});
    default:
        return FromTP({410.0, 450.0, 550.0, 700.0}, {1.2e7, 3e7, 1e8, 5e8});
    }
}

void StatePH(benchmark::State& state)
{
    const RegionInputs in = Region(static_cast<int>(state.range(0)));
    Cycle(state, in.p, in.h, [](double p, double h) { return reference::StatePH(p, h).T; });
}
void StatePS(benchmark::State& state)
{
    const RegionInputs in = Region(static_cast<int>(state.range(0)));
    Cycle(state, in.p, in.s, [](double p, double s) { return reference::StatePS(p, s).T; });
}
// Argument: 0 liquid, 1 two-phase, 2 vapour, 3 supercritical.
BENCHMARK(StatePH)->ArgName("region")->DenseRange(0, 3);
BENCHMARK(StatePS)->ArgName("region")->DenseRange(0, 3);

} // namespace
