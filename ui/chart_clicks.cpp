// A left click on the chart enters the state under the pointer as if the
// user typed it: a vapour state into the vapour group's inputs, a state in
// the dome into the saturation pressure.
#include "ui/main_window.h"

#include "model/units.h"
#include "ui/chart_readout.h"
#include "ui/format_significant.h"
#include "ui/number_edit.h"

void TForm1::CreateChartReadout()
{
    ChartReadout1 = new ChartReadout(
        *Chart1, [this] { return model_; },
        [this](const ChartPoint& point) { ChartPointPicked(point); });
}

void TForm1::ChartPointPicked(const ChartPoint& point)
{
    if (!point.state)
        return;
    const thermo::State& state = *point.state;
    if (state.phase == thermo::Phase::Vapour) {
        // Emptied first, so that neither bounds the other's new value by
        // its old one.
        Edit8->setText(QString());
        Edit7->setText(QString());
        Edit7->setText(FormatSignificant(point.p, 5));
        Edit8->setText(FormatSignificant(state.T - kKelvinOffset, 4));
    } else if (state.phase == thermo::Phase::TwoPhase) {
        Edit1->setFocus(Qt::MouseFocusReason);
        Edit1->AsUserInput([&] { Edit1->setText(FormatSignificant(point.p, 4)); });
    }
}
