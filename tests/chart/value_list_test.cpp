#include "chart/value_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct InsertCase {
    const char* name;
    TChartListOrder order;
    std::vector<double> added;
    std::vector<int> indices;
    std::vector<double> stored;
};

class InsertOrderedTest : public ::testing::TestWithParam<InsertCase> { };

std::vector<double> Values(const TChartValueList& list)
{
    std::vector<double> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.ValueAt(i));
    return values;
}

TEST_P(InsertOrderedTest, InsertsWhereTheOrderPutsTheValue)
{
    const InsertCase& c = GetParam();
    TChartValueList list(nullptr, QStringLiteral("X"));
    list.SetOrder(c.order);
    std::vector<int> indices;
    for (const double v : c.added)
        indices.push_back(list.InsertOrdered(v));
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(Values(list), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Orders, InsertOrderedTest,
    ::testing::Values(
        // Equal values keep their insertion order: the second 3 goes after the first.
        InsertCase {"ascending", loAscending, {5, 3, 4, 3}, {0, 0, 1, 1}, {3, 3, 4, 5}},
        InsertCase {
            "ascending_already_sorted", loAscending, {1, 2, 2, 7}, {0, 1, 2, 3}, {1, 2, 2, 7}},
        InsertCase {"descending", loDescending, {5, 3, 4, 5}, {0, 1, 1, 1}, {5, 5, 4, 3}},
        InsertCase {"none_appends", loNone, {5, 3, 4, 3}, {0, 1, 2, 3}, {5, 3, 4, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueListStats, EmptyListHasZeroStatistics)
{
    TChartValueList list(nullptr, QStringLiteral("Y"));
    EXPECT_EQ(list.Lowest(), 0);
    EXPECT_EQ(list.Highest(), 0);
    EXPECT_EQ(list.Sum(), 0);
    EXPECT_EQ(list.SumOfMagnitudes(), 0);
}

TEST(ValueListStats, MultiplierScalesEveryReadValueButNotTheStoredOnes)
{
    TChartValueList list(nullptr, QStringLiteral("Y"));
    for (const double v : {4.0, -3.0, 10.0, 0.5})
        list.InsertOrdered(v);
    EXPECT_EQ(list.Lowest(), -3);
    EXPECT_EQ(list.Highest(), 10);
    EXPECT_EQ(list.Sum(), 11.5);
    EXPECT_EQ(list.SumOfMagnitudes(), 17.5);

    list.SetMultiplier(2);
    EXPECT_EQ(list.ValueAt(1), -6);
    EXPECT_EQ(list.Lowest(), -6);
    EXPECT_EQ(list.Highest(), 20);
    EXPECT_EQ(list.Sum(), 23);
    EXPECT_EQ(list.SumOfMagnitudes(), 35);

    list.SetMultiplier(1);
    EXPECT_EQ(list.ValueAt(1), -3);
}

TEST(ValueListStats, ChangesRefreshTheCache)
{
    TChartValueList list(nullptr, QStringLiteral("X"));
    list.SetOrder(loAscending);
    list.InsertOrdered(2);
    EXPECT_EQ(list.Highest(), 2);
    list.InsertAt(1, 9);
    EXPECT_EQ(list.Highest(), 9);
    list.Delete(1);
    EXPECT_EQ(list.Highest(), 2);
    list.ClearAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Highest(), 0);
}

} // namespace
