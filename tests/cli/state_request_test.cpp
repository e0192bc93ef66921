// NAME=VALUE assignments as a state of the interface: the five names, their
// units, the supported pairs in either order, and the refusals.
#include "cli/state_request.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/input_error.h"

namespace {

using thermo::InputPair;

struct RequestCase {
    std::string_view first;
    std::string_view second;
    InputPair pair;
    double si_first; // SI, in the order of the pair's name
    double si_second;
};

class GoodRequests : public testing::TestWithParam<RequestCase> { };

TEST_P(GoodRequests, GiveThePairWithSIValuesInItsOrder)
{
    const RequestCase& c = GetParam();
    const std::vector<std::string_view> assignments = {c.first, c.second};
    const cli::StateRequest request = cli::ParseRequest(assignments);
    EXPECT_EQ(request.pair, c.pair);
    EXPECT_DOUBLE_EQ(request.first, c.si_first);
    EXPECT_DOUBLE_EQ(request.second, c.si_second);
}

// 1 bar = 1e5 Pa, t [degC] + 273.15 = T [K], 1 kJ = 1000 J.
INSTANTIATE_TEST_SUITE_P(Table, GoodRequests,
    testing::Values(RequestCase {"p=8", "t=20", InputPair::PT, 8e5, 293.15},
        RequestCase {"t=-33.5", "p=1", InputPair::PT, 1e5, 239.65},
        RequestCase {"p=12.5", "h=1450", InputPair::PH, 1.25e6, 1.45e6},
        RequestCase {"s=5.25", "p=0.5", InputPair::PS, 5e4, 5250},
        RequestCase {"p=100", "x=0", InputPair::PX, 1e7, 0},
        RequestCase {"x=1", "t=-10", InputPair::TX, 263.15, 1},
        RequestCase {"t=+25", "x=0.25", InputPair::TX, 298.15, 0.25},
        RequestCase {"p=1e1", "t=1.5E2", InputPair::PT, 1e6, 423.15}));

struct BadRequest {
    const char* name;
    std::vector<std::string_view> assignments;
    const char* message;
};

class BadRequests : public testing::TestWithParam<BadRequest> { };

TEST_P(BadRequests, AreRefusedWithAMessageNamingTheProblem)
{
    const BadRequest& c = GetParam();
    try {
        cli::ParseRequest(c.assignments);
        FAIL() << "accepted";
    } catch (const cli::InputError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BadRequests,
    testing::Values(BadRequest {"one_value", {"p=8"}, "give two values, e.g. p=8 t=20 (got 1)"},
        BadRequest {
            "three_values", {"p=8", "t=1", "x=0"}, "give two values, e.g. p=8 t=20 (got 3)"},
        BadRequest {"unsupported_pair", {"t=20", "h=1500"},
            "the pair t+h is not supported (use p+t, p+h, p+s, p+x or t+x)"},
        BadRequest {"enthalpy_and_entropy", {"s=5", "h=1500"},
            "the pair s+h is not supported (use p+t, p+h, p+s, p+x or t+x)"},
        BadRequest {"repeated_name", {"p=8", "p=9"}, "p is given twice"},
        BadRequest {"unknown_name", {"P=8", "t=20"}, "unknown name 'P' (use p, t, h, s or x)"},
        BadRequest {
            "long_name", {"pressure=8", "t=20"}, "unknown name 'pressure' (use p, t, h, s or x)"},
        BadRequest {"no_equals_sign", {"p8", "t=20"}, "'p8' is not NAME=VALUE, e.g. p=8"},
        BadRequest {"empty_value", {"p=", "t=20"}, "p has no value"},
        BadRequest {"unit_after_number", {"p=8bar", "t=20"}, "p=8bar: '8bar' is not a number"},
        BadRequest {"decimal_comma", {"p=8", "t=20,5"}, "t=20,5: '20,5' is not a number"},
        BadRequest {"not_a_number", {"p=8", "t=nan"}, "t=nan: 'nan' is not a finite number"},
        BadRequest {"infinity", {"p=inf", "t=20"}, "p=inf: 'inf' is not a finite number"},
        BadRequest {"beyond_double", {"p=1e999", "t=20"},
            "p=1e999: '1e999' is out of the range of numbers"},
        BadRequest {"two_signs", {"p=8", "t=+-5"}, "t=+-5: '+-5' is not a number"},
        BadRequest {"hexadecimal", {"p=0x10", "t=20"}, "p=0x10: '0x10' is not a number"},
        BadRequest {"quality_above_one", {"p=8", "x=1.5"},
            "x=1.5: the vapour quality lies between 0 and 1"},
        BadRequest {"negative_quality", {"x=-0.1", "t=0"},
            "x=-0.1: the vapour quality lies between 0 and 1"}),
    [](const testing::TestParamInfo<BadRequest>& info) { return std::string(info.param.name); });

} // namespace
