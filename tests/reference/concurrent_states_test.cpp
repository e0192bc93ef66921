// The reference model keeps no shared mutable state: states computed on
// several threads at once equal those computed one after another, including
// the first calls, which initialise the read-only values built once (the
// triple-point pressure, the critical band's pressure, the conductivity's
// reference factors).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

#include "reference/reference_state.h"

namespace reference {
namespace {

struct Call {
    double p, T, h;
};

std::vector<State> ComputeAll(const std::vector<Call>& calls)
{
    std::vector<State> out;
    for (const Call& c : calls) {
        out.push_back(StateTP(c.T, c.p));
        out.push_back(StatePH(c.p, c.h));
        out.push_back(SaturationByP(std::min(c.p, 1.1e7)).vapour);
    }
    return out;
}

void ExpectSame(const State& a, const State& b)
{
    EXPECT_EQ(a.T, b.T);
    EXPECT_EQ(a.rho, b.rho);
    EXPECT_EQ(a.h, b.h);
    EXPECT_EQ(a.lambda, b.lambda);
}

TEST(ConcurrentStates, ThreadsAgreeWithASerialRun)
{
    const std::vector<Call> calls = {
        {1e5, 300, 1.2e6}, {2e6, 280, 3e5}, {3e7, 500, 1.5e6}, {1e4, 250, 1.4e6}, {8e6, 390, 1e6}};
    std::vector<std::vector<State>> results(4);
    std::vector<std::thread> threads;
    for (auto& r : results)
        threads.emplace_back([&r, &calls] { r = ComputeAll(calls); });
    for (auto& t : threads)
        t.join();
    const std::vector<State> serial = ComputeAll(calls);
    for (const auto& r : results) {
        ASSERT_EQ(r.size(), serial.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            ExpectSame(r[i], serial[i]);
    }
}

} // namespace
} // namespace reference
