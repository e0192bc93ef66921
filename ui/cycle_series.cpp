#include "ui/cycle_series.h"

#include "chart/chart.h"
#include "chart/custom_series.h"
#include "model/units.h"

#include <string_view>

namespace {

constexpr TColor kCycleColour = RGBColor(210, 90, 0);
constexpr int kLineWidth = 2;
constexpr int kPointerSize = 3;
// The state numbers stand this far above their markers [px].
constexpr int kNumberOffset = 6;

double Kilo(double h)
{
    return h / 1000;
}
double Bar(double p)
{
    return p / kPascalPerBar;
}

// The points stay in the order given, whatever their enthalpy.
void KeepOrder(TChartSeries& series)
{
    series.XValues().SetOrder(loNone);
    series.YValues().SetOrder(loNone);
}

// The end point of an isentropic compression; the refrigerant does not pass it.
bool Isentropic(const cycle::CycleState& state)
{
    return state.number.ends_with('s');
}

bool At(const cycle::CycleState& state, const cycle::PathPoint& point)
{
    return state.p == point.p && state.h == point.h;
}

TLineSeries* NewLine()
{
    auto* line = new TLineSeries;
    line->SetName(QStringLiteral("Cycle"));
    line->SetSeriesColor(kCycleColour);
    line->LinePen().SetWidth(kLineWidth);
    line->SetShowInLegend(false);
    KeepOrder(*line);
    return line;
}

TPointSeries* NewStates()
{
    auto* states = new TPointSeries;
    states->SetName(QStringLiteral("CycleStates"));
    states->SetSeriesColor(kCycleColour);
    states->SetShowInLegend(false);
    TSeriesPointer& pointer = states->Pointer();
    pointer.SetStyle(psCircle);
    pointer.SetHorizSize(kPointerSize);
    pointer.SetVertSize(kPointerSize);
    pointer.Pen().SetColor(kCycleColour);
    pointer.Brush().SetColor(clWhite);
    TSeriesMarks& marks = states->Marks();
    marks.SetVisible(true);
    marks.SetStyle(smsLabel);
    marks.SetBackColor(clWhite); // over the line where it runs through the number
    marks.Frame().SetVisible(false);
    marks.Arrow().SetVisible(false);
    marks.SetArrowLength(kNumberOffset);
    TChartFont& font = marks.Font();
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-11); // 8 pt at 96 dpi
    font.SetStyle(fsBold);
    font.SetColor(kCycleColour);
    KeepOrder(*states);
    return states;
}

} // namespace

CycleSeries::CycleSeries(TChart& chart)
    : line_(NewLine())
    , states_(NewStates())
{
    chart.AddSeries(line_);
    chart.AddSeries(states_);
}

// The line runs through the states in their order back to the first. A
// compressor's path starts at its suction state and ends at its discharge
// state, so it takes the place of the step between them.
void CycleSeries::Show(const cycle::CycleResult& result)
{
    Clear();
    const auto add
        = [this](double p, double h) { line_->AddPoint(Kilo(h), Bar(p), QString(), clDefault); };
    std::size_t next = 0;
    const cycle::Compressor* compressed = nullptr;
    for (const cycle::CycleState& state : result.states) {
        if (Isentropic(state))
            continue;
        states_->AddPoint(
            Kilo(state.h), Bar(state.p), QString::fromStdString(state.number), clDefault);
        const bool pathEnd = compressed && At(state, compressed->path.back());
        compressed = nullptr;
        if (pathEnd)
            continue;
        if (next < result.compressors.size() && !result.compressors[next].path.empty()
            && At(state, result.compressors[next].path.front())) {
            compressed = &result.compressors[next++];
            for (const cycle::PathPoint& point : compressed->path)
                add(point.p, point.h);
            continue;
        }
        add(state.p, state.h);
    }
    if (!result.states.empty())
        add(result.states.front().p, result.states.front().h);
}

void CycleSeries::Clear()
{
    line_->ClearPoints();
    states_->ClearPoints();
}
