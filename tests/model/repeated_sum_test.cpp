// AddRepeatedly equals the additions made one by one, bit for bit.
#include "model/repeated_sum.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct SumCase {
    const char* name;
    double start;
    double step;
    std::uint64_t count;
};

class RepeatedSums : public testing::TestWithParam<SumCase> { };

TEST_P(RepeatedSums, EqualTheAdditionsOneByOne)
{
    const SumCase& c = GetParam();
    double one_by_one = c.start;
    for (std::uint64_t i = 0; i < c.count; ++i)
        one_by_one += c.step;
    EXPECT_EQ(AddRepeatedly(c.start, c.step, c.count), one_by_one);
}

INSTANTIATE_TEST_SUITE_P(Table, RepeatedSums,
    testing::Values(SumCase {"no_addition", 0.0001, 0.1, 0},
        // The density search's first level: from 0.0001 kg/m3 by 0.1 across
        // eleven binades up to about 200 kg/m3.
        SumCase {"search_first_level", 0.0001, 0.1, 2000},
        // 0.1 has its lowest set bit at half the spacing of [0.25, 0.5): ties.
        SumCase {"ties_in_one_binade", 0.2, 0.1, 4},
        SumCase {"fine_step_near_saturated_100bar", 134.01234, 1e-7, 977},
        SumCase {"step_not_a_multiple_of_the_spacing", 1.0 / 3.0, 0.01 / 3.0, 1500},
        SumCase {"step_larger_than_the_start", 1e-9, 7.3, 300},
        SumCase {"step_below_half_the_spacing", 1e17, 1.0, 1000},
        SumCase {"step_stalls_in_a_higher_binade", 0.9, 6e-17, 5000},
        SumCase {"negative_step_one_by_one", 5.0, -0.3, 40}),
    [](const testing::TestParamInfo<SumCase>& info) { return std::string(info.param.name); });

} // namespace
