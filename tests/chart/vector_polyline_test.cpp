#include "chart/vector_polyline.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

struct ClipCase {
    const char* name;
    QPolygonF points;
    std::vector<QPolygonF> runs; // what stays inside the 10 x 10 box at (0, 0)
};

// The runs as "[(x,y)(x,y)][...]", so that a failure shows them all.
std::string Text(const std::vector<QPolygonF>& runs)
{
    QString text;
    for (const QPolygonF& run : runs) {
        text += u'[';
        for (const QPointF& p : run)
            text += QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
        text += u']';
    }
    return text.toStdString();
}

class ClipPolylineTest : public ::testing::TestWithParam<ClipCase> { };

TEST_P(ClipPolylineTest, KeepsTheStretchesInsideTheBox)
{
    const ClipCase& c = GetParam();
    const std::vector<QPolygonF> runs = ClipPolyline(c.points, QRectF(0, 0, 10, 10));
    EXPECT_EQ(Text(runs), Text(c.runs));
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipPolylineTest,
    ::testing::Values(ClipCase {"inside", {{1, 1}, {5, 2}, {9, 9}}, {{{1, 1}, {5, 2}, {9, 9}}}},
        ClipCase {"outside", {{-5, -5}, {-1, 20}, {20, 20}}, {}},
        ClipCase {"leaves_through_the_right_edge", {{5, 5}, {15, 5}}, {{{5, 5}, {10, 5}}}},
        ClipCase {
            "enters_through_the_top_edge", {{2, -4}, {2, 6}, {8, 6}}, {{{2, 0}, {2, 6}, {8, 6}}}},
        ClipCase {"out_and_back_in", {{1, 5}, {20, 5}, {20, 8}, {1, 8}},
            {{{1, 5}, {10, 5}}, {{10, 8}, {1, 8}}}},
        ClipCase {"crosses_the_box", {{-5, 5}, {15, 5}}, {{{0, 5}, {10, 5}}}},
        ClipCase {"diagonal_through_corners", {{-2, -2}, {12, 12}}, {{{0, 0}, {10, 10}}}},
        ClipCase {"one_point", {{3, 3}}, {}}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return info.param.name; });

} // namespace
