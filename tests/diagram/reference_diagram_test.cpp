// The diagram's curves on either model: the classic curves unchanged, the
// reference curves checked against the reference equations by other routes
// (saturation by pressure and temperature, states by pressure and enthalpy).
#include "diagram/reference_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "reference/reference_state.h"
#include "thermo/property_model.h"

namespace {

using thermo::ModelKind;

const std::vector<DiagramCurve>& ReferenceCurves()
{
    static const std::vector<DiagramCurve> curves = DiagramCurves(ModelKind::Reference);
    return curves;
}

const std::vector<DiagramCurve>& ClassicCurves()
{
    static const std::vector<DiagramCurve> curves = DiagramCurves();
    return curves;
}

const DiagramCurve& Named(const std::vector<DiagramCurve>& curves, const std::string& name)
{
    const auto found = std::find_if(
        curves.begin(), curves.end(), [&](const DiagramCurve& c) { return c.name == name; });
    if (found == curves.end())
        throw std::runtime_error("no curve " + name);
    return *found;
}

TEST(ClassicDiagramCurves, AreTheDiagramsPointsBitForBit)
{
    const std::vector<DiagramCurve>& before = ClassicCurves();
    const std::vector<DiagramCurve> now = DiagramCurves(ModelKind::Classic);
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].name, before[i].name);
        EXPECT_EQ(now[i].x, before[i].x) << now[i].name;
        EXPECT_EQ(now[i].y, before[i].y) << now[i].name;
    }
}

TEST(ReferenceDiagramCurves, AreTheSeventeenInOrderAndFinite)
{
    const auto& curves = ReferenceCurves();
    ASSERT_EQ(curves.size(), kDiagramCurveNames.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(curves[i].name, kDiagramCurveNames[i]);
        ASSERT_EQ(curves[i].x.size(), curves[i].y.size());
        EXPECT_GE(curves[i].x.size(), 20u) << curves[i].name;
        for (std::size_t k = 0; k < curves[i].x.size(); ++k) {
            EXPECT_TRUE(std::isfinite(curves[i].x[k]) && std::isfinite(curves[i].y[k]))
                << curves[i].name << " at " << k;
        }
    }
}

// The bubble line and the upper dew piece meet at the top of the dome, the
// equation's critical point (Gao et al. 2023: 405.56 K, 11.3634 MPa, to half
// a unit of the last digit given), above every other saturation point and
// between the liquid and vapour enthalpies of the grid point below it.
TEST(ReferenceDiagramCurves, DomeTopIsTheCriticalPoint)
{
    const DiagramCurve& bubble = Named(ReferenceCurves(), "bubble");
    const DiagramCurve& dew = Named(ReferenceCurves(), "dew_2");
    ASSERT_GE(bubble.x.size(), 2u);
    ASSERT_GE(dew.x.size(), 2u);
    EXPECT_NEAR(bubble.y.back(), 113.634, 0.0005);
    EXPECT_EQ(dew.y.back(), bubble.y.back());
    EXPECT_EQ(dew.x.back(), bubble.x.back());
    EXPECT_EQ(*std::max_element(bubble.y.begin(), bubble.y.end()), bubble.y.back());
    const std::size_t below = bubble.x.size() - 2;
    EXPECT_GT(bubble.x.back(), bubble.x[below]);
    EXPECT_LT(dew.x.back(), dew.x[dew.x.size() - 2]);
    EXPECT_GT(bubble.y[below], 112.0);
}

// The saturation grid is the classic one, p = 0.995 i + 0.5 bar, and its
// points are the saturated phases the equations give at those pressures.
TEST(ReferenceDiagramCurves, SaturationGridIsTheClassicGridAtTheSaturationPair)
{
    const DiagramCurve& bubble = Named(ReferenceCurves(), "bubble");
    const DiagramCurve& classic = Named(ClassicCurves(), "bubble");
    ASSERT_GT(bubble.y.size(), classic.y.size());
    for (std::size_t i = 0; i < classic.y.size(); ++i)
        EXPECT_EQ(bubble.y[i], classic.y[i]);
    const DiagramCurve& dew1 = Named(ReferenceCurves(), "dew_1");
    for (const std::size_t i : {std::size_t {0}, std::size_t {50}, classic.y.size() - 1}) {
        const reference::SaturationPair pair = reference::SaturationByP(bubble.y[i] * 1e5);
        EXPECT_NEAR(bubble.x[i], pair.liquid.h / 1000, 1e-9) << "p = " << bubble.y[i];
        if (i == 0) {
            EXPECT_NEAR(dew1.x[0], pair.vapour.h / 1000, 1e-9);
        }
    }
}

// The dew line is cut at its enthalpy peak, which both pieces hold.
TEST(ReferenceDiagramCurves, DewPiecesMeetAtTheEnthalpyPeak)
{
    const DiagramCurve& dew1 = Named(ReferenceCurves(), "dew_1");
    const DiagramCurve& dew2 = Named(ReferenceCurves(), "dew_2");
    EXPECT_EQ(dew1.x.back(), dew2.x.front());
    EXPECT_EQ(dew1.y.back(), dew2.y.front());
    const auto highest = std::max_element(dew2.x.begin(), dew2.x.end());
    EXPECT_EQ(*highest, *std::max_element(dew1.x.begin(), dew1.x.end()));
}

// As on the classic diagram every curve is monotonic in enthalpy in the
// order of its points, so that a series keeping its points in ascending
// enthalpy joins them in that order: falling along dew_2, rising along the
// others.
TEST(ReferenceDiagramCurves, AreMonotonicInEnthalpy)
{
    for (const DiagramCurve& curve : ReferenceCurves()) {
        const bool falling = curve.name == "dew_2";
        for (std::size_t i = 1; i < curve.x.size(); ++i) {
            if (falling) {
                EXPECT_LT(curve.x[i], curve.x[i - 1]) << curve.name << " at " << i;
            } else {
                EXPECT_GT(curve.x[i], curve.x[i - 1]) << curve.name << " at " << i;
            }
        }
    }
}

struct IsothermCase {
    const char* name;
    double T; // K
    bool crosses_dome;
};

class ReferenceIsotherm : public testing::TestWithParam<IsothermCase> { };

// Every point, read back by (p, h) on the reference model, is at the
// isotherm's temperature; below the critical temperature the first two
// points are the saturated liquid and vapour at that temperature.
TEST_P(ReferenceIsotherm, EveryPointIsAtItsTemperature)
{
    const IsothermCase& c = GetParam();
    const DiagramCurve& curve = Named(ReferenceCurves(), c.name);
    const thermo::PropertyModel& model = thermo::Model(ModelKind::Reference);
    ASSERT_GE(curve.x.size(), 52u);
    for (std::size_t k = c.crosses_dome ? 2 : 0; k < curve.x.size(); ++k) {
        const thermo::State state
            = model.Update(thermo::InputPair::PH, curve.y[k] * 1e5, curve.x[k] * 1000);
        EXPECT_NEAR(state.T, c.T, 1e-6) << "point " << k;
    }
    if (c.crosses_dome) {
        const reference::SaturationPair pair = reference::SaturationByT(c.T);
        EXPECT_NEAR(curve.x[0], pair.liquid.h / 1000, 1e-9);
        EXPECT_NEAR(curve.x[1], pair.vapour.h / 1000, 1e-9);
        EXPECT_NEAR(curve.y[0], pair.vapour.p / 1e5, 1e-9);
    }
    EXPECT_NEAR(curve.y.back(), 0.5, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceIsotherm,
    testing::Values(IsothermCase {"T_m40", 233.15, true}, IsothermCase {"T_0", 273.15, true},
        IsothermCase {"T_40", 313.15, true}, IsothermCase {"T_120", 393.15, true},
        IsothermCase {"T_140", 413.15, false}, IsothermCase {"T_220", 493.15, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Above the dome the pressures are the classic isotherm's.
TEST(ReferenceDiagramCurves, IsothermsAboveTheDomeTakeTheClassicPressures)
{
    for (const char* name : {"T_140", "T_160", "T_180", "T_200", "T_220"})
        EXPECT_EQ(Named(ReferenceCurves(), name).y, Named(ClassicCurves(), name).y) << name;
}

class DiagramExtentOfModel : public testing::TestWithParam<ModelKind> { };

// The box holds every point of the model's curves between 0.5 and 100 bar
// and its enthalpy bounds are points of those curves.
TEST_P(DiagramExtentOfModel, HoldsTheCurvesAndTouchesThem)
{
    const DiagramExtent& box = DiagramExtentOf(GetParam());
    EXPECT_EQ(box.p_min, 0.5);
    EXPECT_EQ(box.p_max, 100.0);
    bool low_touched = false;
    bool high_touched = false;
    for (const DiagramCurve& curve : DiagramCurves(GetParam())) {
        for (double h : curve.x) {
            EXPECT_GE(h, box.h_min);
            EXPECT_LE(h, box.h_max);
            low_touched = low_touched || h == box.h_min;
            high_touched = high_touched || h == box.h_max;
        }
    }
    EXPECT_TRUE(low_touched && high_touched);
}

INSTANTIATE_TEST_SUITE_P(Models, DiagramExtentOfModel,
    testing::Values(ModelKind::Classic, ModelKind::Reference), [](const auto& info) {
        return std::string(info.param == ModelKind::Classic ? "classic" : "reference");
    });

} // namespace
