// The texts that name a state in refusals, and the finiteness checks at the
// edges of both adapters.
#include "thermo/state_checks.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

namespace {

using thermo::InputPair;

struct DescriptionCase {
    InputPair pair;
    double first;
    double second;
    const char* text;
};

class InputDescription : public testing::TestWithParam<DescriptionCase> { };

// SI inputs shown in bar, degC, kJ/kg and kJ/(kg K); 293.15 K - 273.15 is
// 20.000000000000028 and reads "20" at 10 significant digits.
TEST_P(InputDescription, ShowsEachInputInTheUnitsPeopleType)
{
    const DescriptionCase& c = GetParam();
    EXPECT_EQ(thermo::DescribeInputs(c.pair, c.first, c.second), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, InputDescription,
    testing::Values(DescriptionCase {InputPair::PT, 8e5, 293.15, "p = 8 bar, t = 20 degC"},
        DescriptionCase {InputPair::PH, 1.25e5, 1.5e6, "p = 1.25 bar, h = 1500 kJ/kg"},
        DescriptionCase {InputPair::PS, 2e7, 5512.5, "p = 200 bar, s = 5.5125 kJ/(kg K)"},
        DescriptionCase {InputPair::PX, 50000, 0.25, "p = 0.5 bar, x = 0.25"},
        DescriptionCase {InputPair::TX, 263.15, 1, "t = -10 degC, x = 1"},
        DescriptionCase {
            InputPair::PT, 1.23456789012345e5, 300, "p = 1.23456789 bar, t = 26.85 degC"},
        DescriptionCase {InputPair::PX, std::numeric_limits<double>::quiet_NaN(), 0,
            "p = (not a finite number), x = 0"}));

// The separator is a full stop whatever the C locale says.
TEST(InputDescriptionLocale, UsesAFullStopUnderACommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr)
        GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    const std::string text = thermo::DescribeInputs(InputPair::PX, 1.25e5, 1);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "p = 1.25 bar, x = 1");
}

TEST(FiniteState, RefusesAnyNonFiniteResultAndPassesEmptyOnes)
{
    thermo::State state;
    state.T = 300;
    state.p = 1e5;
    state.h = 1.6e6;
    EXPECT_NO_THROW(thermo::RequireFiniteState(state, InputPair::PT, 1e5, 300));
    for (const double bad :
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        thermo::State broken = state;
        broken.lambda = bad;
        EXPECT_THROW(
            thermo::RequireFiniteState(broken, InputPair::PT, 1e5, 300), thermo::StateError);
        broken = state;
        broken.T = bad;
        EXPECT_THROW(
            thermo::RequireFiniteState(broken, InputPair::PT, 1e5, 300), thermo::StateError);
    }
}

} // namespace
