#pragma once
// Reading states off the chart. While the mouse pointer is over the plot
// area a crosshair and a small box follow it; the box, ChartReadout, shows
// the pressure and enthalpy at the pointer and the state there on the
// active model. A left click hands the state under the pointer on.
//
// The crosshair and the box are child widgets of the chart: moving them
// repaints the chart from its cached image, never by a new render, and a
// pointer move costs one state evaluation.
#include "thermo/property_model.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class TChart;

// A state read off the chart: (p, h) at the pointer and what the model
// says of it, empty where it has no answer.
struct ChartPoint {
    double p; // bar
    double h; // kJ/kg
    std::optional<thermo::State> state;
};

// The state at (p [bar], h [kJ/kg]) on the model, or nothing where the model
// has no answer (the classic model in the liquid or above its range, any
// state outside a model's range).
std::optional<thermo::State> StateOnChart(thermo::ModelKind kind, double p, double h);

// The box's text: p and h, then t and the phase, then the quality in the
// dome or s and v in single phase.
QString ReadoutText(const ChartPoint& point);

class ChartReadout : public QObject {
public:
    using ActiveModel = std::function<thermo::ModelKind()>;
    using Picked = std::function<void(const ChartPoint&)>;

    ChartReadout(TChart& chart, ActiveModel model, Picked picked);

    // The chart point at a position in the chart's coordinates, or nothing
    // outside the plot area.
    std::optional<ChartPoint> PointAt(QPoint position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QPoint position);
    void Hide();

    TChart& chart_;
    ActiveModel model_;
    Picked picked_;
    QLabel* box_;
    QFrame* across_;
    QFrame* down_;
};
