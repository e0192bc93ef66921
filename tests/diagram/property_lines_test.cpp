// The lines of constant entropy, volume and quality on both models, read
// back through the state interface by another route: (p, h) on the
// reference model; on the classic model the vapour temperature found from
// (p, h) by bisection on (p, T) states, and the saturation pair for the
// quality lines.
#include "diagram/property_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "diagram/reference_diagram.h"
#include "thermo/property_model.h"

namespace {

using thermo::InputPair;
using thermo::ModelKind;
using thermo::Phase;

struct FamilyCase {
    const char* name;
    ModelKind model;
    LineFamily family;
};

const std::vector<PropertyLine>& Lines(ModelKind model, LineFamily family)
{
    static std::map<std::pair<ModelKind, LineFamily>, std::vector<PropertyLine>> cache;
    const auto key = std::make_pair(model, family);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, PropertyLines(model, family)).first;
    return found->second;
}

const thermo::PropertyModel& ModelOf(ModelKind kind)
{
    return thermo::Model(kind);
}

// The box from the model's curves, computed here from the points.
DiagramExtent BoxOfCurves(ModelKind model)
{
    DiagramExtent box {1e300, -1e300, 0.5, 100};
    for (const DiagramCurve& curve : DiagramCurves(model)) {
        for (double h : curve.x) {
            box.h_min = std::min(box.h_min, h);
            box.h_max = std::max(box.h_max, h);
        }
    }
    return box;
}

// The classic vapour at p [bar] with enthalpy h [kJ/kg]: bisection in T on
// (p, T) states between the saturated vapour and 226.85 degC.
thermo::State ClassicVapourByEnthalpy(double p, double h)
{
    const thermo::PropertyModel& model = ModelOf(ModelKind::Classic);
    const thermo::State saturated = model.Update(InputPair::PX, p * 1e5, 1);
    if (h <= *saturated.h / 1000)
        return saturated;
    double low = saturated.T;
    double high = 500.0;
    for (int i = 0; i < 45; ++i) {
        const double middle = 0.5 * (low + high);
        (*model.Update(InputPair::PT, p * 1e5, middle).h / 1000 < h ? low : high) = middle;
    }
    return model.Update(InputPair::PT, p * 1e5, high);
}

// The line's property at one of its points, by the other route.
double ValueReadBack(ModelKind model, LineFamily family, double h, double p)
{
    if (model == ModelKind::Reference) {
        const thermo::State state = ModelOf(model).Update(InputPair::PH, p * 1e5, h * 1000);
        switch (family) {
        case LineFamily::Isentrope:
            return *state.s / 1000;
        case LineFamily::Isochore:
            return *state.v;
        case LineFamily::Quality:
            return state.x.value_or(-1);
        }
    }
    if (family == LineFamily::Quality) {
        const double h_liquid = *ModelOf(model).Update(InputPair::PX, p * 1e5, 0).h / 1000;
        const double h_vapour = *ModelOf(model).Update(InputPair::PX, p * 1e5, 1).h / 1000;
        return (h - h_liquid) / (h_vapour - h_liquid);
    }
    const thermo::State state = ClassicVapourByEnthalpy(p, h);
    return family == LineFamily::Isentrope ? *state.s / 1000 : *state.v;
}

// The lines are solved to 1e-8 of their value and the read-back states to
// about 1e-10, except the classic vapour volume: its density scan stops once
// the pressure is within 1e-7 of p, which leaves v up to some 5e-7 off the
// equation's exact volume (at 100 bar near saturation).
double Tolerance(ModelKind model, LineFamily family, double value)
{
    switch (family) {
    case LineFamily::Isentrope:
        return 1e-6;
    case LineFamily::Isochore:
        return (model == ModelKind::Classic ? 1e-6 : 1e-7) * value;
    case LineFamily::Quality:
        return 1e-9;
    }
    return 0;
}

class PropertyLinesOf : public testing::TestWithParam<FamilyCase> { };

TEST_P(PropertyLinesOf, EveryPointHasTheLinesValue)
{
    const FamilyCase& c = GetParam();
    for (const PropertyLine& line : Lines(c.model, c.family)) {
        for (std::size_t k = 0; k < line.h.size(); ++k) {
            EXPECT_NEAR(ValueReadBack(c.model, c.family, line.h[k], line.p[k]), line.value,
                Tolerance(c.model, c.family, line.value))
                << "line " << line.value << " at p = " << line.p[k] << " bar, h = " << line.h[k];
        }
    }
}

// Within 0.5-100 bar and the enthalpies of the model's curves, in ascending
// pressure, finite.
TEST_P(PropertyLinesOf, StayInsideTheBoxOfTheCurves)
{
    const FamilyCase& c = GetParam();
    const DiagramExtent box = BoxOfCurves(c.model);
    for (const PropertyLine& line : Lines(c.model, c.family)) {
        EXPECT_EQ(line.family, c.family);
        ASSERT_EQ(line.h.size(), line.p.size());
        for (std::size_t k = 0; k < line.h.size(); ++k) {
            ASSERT_TRUE(std::isfinite(line.h[k]) && std::isfinite(line.p[k]));
            EXPECT_GE(line.h[k], box.h_min);
            EXPECT_LE(line.h[k], box.h_max);
            EXPECT_GE(line.p[k], box.p_min);
            EXPECT_LE(line.p[k], box.p_max);
            if (k > 0) {
                EXPECT_GT(line.p[k], line.p[k - 1]);
            }
        }
    }
}

// 5 to 12 lines of ascending round values; each smooth enough to draw.
TEST_P(PropertyLinesOf, AreSpacedForTheChart)
{
    const FamilyCase& c = GetParam();
    const auto& lines = Lines(c.model, c.family);
    EXPECT_GE(lines.size(), 5u);
    EXPECT_LE(lines.size(), 12u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_GE(lines[i].h.size(), 40u) << lines[i].value;
        EXPECT_LE(lines[i].h.size(), 80u) << lines[i].value;
        if (i > 0) {
            EXPECT_GT(lines[i].value, lines[i - 1].value);
        }
    }
}

// Distance on the chart with both axes scaled to the box.
double ChartDistance(const DiagramExtent& box, double h1, double p1, double h2, double p2)
{
    return std::hypot(
        (h2 - h1) / (box.h_max - box.h_min), std::log(p2 / p1) / std::log(box.p_max / box.p_min));
}

// The label lies on a piece of its line, a tenth of the line's span or more
// from either end.
TEST_P(PropertyLinesOf, LabelsLieOnTheirLinesAwayFromTheEnds)
{
    const FamilyCase& c = GetParam();
    const DiagramExtent box = BoxOfCurves(c.model);
    for (const PropertyLine& line : Lines(c.model, c.family)) {
        const auto piece = std::upper_bound(line.p.begin(), line.p.end(), line.label_p);
        ASSERT_TRUE(piece != line.p.begin() && piece != line.p.end()) << line.value;
        const std::size_t k = static_cast<std::size_t>(piece - line.p.begin());
        const double t
            = std::log(line.label_p / line.p[k - 1]) / std::log(line.p[k] / line.p[k - 1]);
        EXPECT_NEAR(line.label_h, line.h[k - 1] + t * (line.h[k] - line.h[k - 1]),
            0.01 * std::abs(line.h[k] - line.h[k - 1]) + 1e-9)
            << line.value;
        const double span
            = ChartDistance(box, line.h.front(), line.p.front(), line.h.back(), line.p.back());
        EXPECT_GE(ChartDistance(box, line.h.front(), line.p.front(), line.label_h, line.label_p),
            0.1 * span)
            << line.value;
        EXPECT_GE(ChartDistance(box, line.label_h, line.label_p, line.h.back(), line.p.back()),
            0.1 * span)
            << line.value;
    }
}

// Labels of neighbouring lines are not side by side: their pressures differ
// by 5 % or more.
TEST_P(PropertyLinesOf, LabelsOfNeighboursAreStaggered)
{
    const FamilyCase& c = GetParam();
    const auto& lines = Lines(c.model, c.family);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GT(std::abs(std::log(lines[i].label_p / lines[i - 1].label_p)), std::log(1.05))
            << lines[i - 1].value << " and " << lines[i].value;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PropertyLinesOf,
    testing::Values(FamilyCase {"classic_isentropes", ModelKind::Classic, LineFamily::Isentrope},
        FamilyCase {"classic_isochores", ModelKind::Classic, LineFamily::Isochore},
        FamilyCase {"classic_quality", ModelKind::Classic, LineFamily::Quality},
        FamilyCase {"reference_isentropes", ModelKind::Reference, LineFamily::Isentrope},
        FamilyCase {"reference_isochores", ModelKind::Reference, LineFamily::Isochore},
        FamilyCase {"reference_quality", ModelKind::Reference, LineFamily::Quality}),
    [](const auto& info) { return std::string(info.param.name); });

// The classic isentropes and isochores lie in the superheated vapour: a line
// that begins above 0.5 bar begins on the saturated-vapour line.
TEST(ClassicVapourLines, BeginOnTheSaturatedVapourLine)
{
    const thermo::PropertyModel& model = ModelOf(ModelKind::Classic);
    for (LineFamily family : {LineFamily::Isentrope, LineFamily::Isochore}) {
        for (const PropertyLine& line : Lines(ModelKind::Classic, family)) {
            if (line.p.front() == 0.5)
                continue;
            const double h_vapour = *model.Update(InputPair::PX, line.p.front() * 1e5, 1).h / 1000;
            EXPECT_NEAR(line.h.front(), h_vapour, 1.0) << line.value;
        }
    }
}

struct RegionCase {
    const char* name;
    LineFamily family;
    std::set<Phase> phases;
};

class ReferenceLinesRegion : public testing::TestWithParam<RegionCase> { };

// On the reference model the isentropes run through liquid, dome and vapour,
// the isochores (all above the critical volume) through dome and vapour, the
// quality lines inside the dome only.
TEST_P(ReferenceLinesRegion, CoverTheirPhases)
{
    const RegionCase& c = GetParam();
    const thermo::PropertyModel& model = ModelOf(ModelKind::Reference);
    std::set<Phase> seen;
    for (const PropertyLine& line : Lines(ModelKind::Reference, c.family)) {
        for (std::size_t k = 0; k < line.h.size(); ++k)
            seen.insert(model.Update(InputPair::PH, line.p[k] * 1e5, line.h[k] * 1000).phase);
    }
    EXPECT_EQ(seen, c.phases);
}

INSTANTIATE_TEST_SUITE_P(Table, ReferenceLinesRegion,
    testing::Values(RegionCase {"isentropes", LineFamily::Isentrope,
                        {Phase::Liquid, Phase::TwoPhase, Phase::Vapour}},
        RegionCase {"isochores", LineFamily::Isochore, {Phase::TwoPhase, Phase::Vapour}},
        RegionCase {"quality", LineFamily::Quality, {Phase::TwoPhase}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
