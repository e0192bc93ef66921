#include "ui/chart_readout.h"

#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "cycle/state_solver.h"
#include "model/units.h"
#include "ui/format_significant.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDigits = 5;
constexpr int kTemperatureDigits = 4;
// The box sits this far right of and below the pointer, or left of and
// above it where it would leave the plot area.
constexpr int kBoxOffset = 14;

QString Phase(thermo::Phase phase)
{
    switch (phase) {
    case thermo::Phase::Liquid:
        return QCoreApplication::translate("ChartReadout", "жидкость");
    case thermo::Phase::Vapour:
        return QCoreApplication::translate("ChartReadout", "пар");
    case thermo::Phase::TwoPhase:
        return QCoreApplication::translate("ChartReadout", "влажный пар");
    case thermo::Phase::Supercritical:
        return QCoreApplication::translate("ChartReadout", "сверхкритическая область");
    }
    return {};
}

QString Line(const QString& name, double value, int digits, const QString& unit)
{
    return name + u' ' + FormatSignificant(value, digits) + u' ' + unit;
}

QFrame* NewCrosshairLine(QWidget& chart, const QString& name)
{
    auto* line = new QFrame(&chart);
    line->setObjectName(name);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette colours = line->palette();
    colours.setColor(QPalette::Window, QColor(96, 96, 96));
    line->setPalette(colours);
    line->hide();
    return line;
}

} // namespace

std::optional<thermo::State> StateOnChart(thermo::ModelKind kind, double p, double h)
{
    try {
        return cycle::StateAtPH(thermo::Model(kind), p * kPascalPerBar, h * 1000);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString ReadoutText(const ChartPoint& point)
{
    QStringList lines {
        Line(u"p"_s, point.p, kDigits, u"[Bar]"_s), Line(u"h"_s, point.h, kDigits, u"[kJ/kg]"_s)};
    if (const std::optional<thermo::State>& state = point.state) {
        lines << Line(u"t"_s, state->T - kKelvinOffset, kTemperatureDigits, u"[C]"_s) + u"  "_s
                + Phase(state->phase);
        if (state->phase == thermo::Phase::TwoPhase && state->x)
            lines << Line(u"x"_s, *state->x, 3, QString());
        if (state->phase != thermo::Phase::TwoPhase) {
            if (state->s)
                lines << Line(u"s"_s, *state->s / 1000, kDigits, u"[kJ/(kg K)]"_s);
            if (state->v)
                lines << Line(u"v"_s, *state->v, kDigits, u"[m3/kg]"_s);
        }
    }
    return lines.join(u'\n');
}

ChartReadout::ChartReadout(TChart& chart, ActiveModel model, Picked picked)
    : QObject(&chart)
    , chart_(chart)
    , model_(std::move(model))
    , picked_(std::move(picked))
    , box_(new QLabel(&chart))
    , across_(NewCrosshairLine(chart, u"ChartCrosshairAcross"_s))
    , down_(NewCrosshairLine(chart, u"ChartCrosshairDown"_s))
{
    box_->setObjectName(u"ChartReadout"_s);
    box_->setAttribute(Qt::WA_TransparentForMouseEvents);
    box_->setFont(WindowFont(11));
    box_->setFrameStyle(QFrame::Box | QFrame::Plain);
    box_->setMargin(3);
    box_->setAutoFillBackground(true);
    QPalette colours = box_->palette();
    colours.setColor(QPalette::Window, QColor(255, 255, 225));
    colours.setColor(QPalette::WindowText, Qt::black);
    box_->setPalette(colours);
    box_->hide();
    chart.setMouseTracking(true);
    chart.installEventFilter(this);
}

std::optional<ChartPoint> ChartReadout::PointAt(QPoint position) const
{
    const TRect& plot = chart_.ChartRect();
    if (plot.IsEmpty() || position.x() < plot.Left || position.x() > plot.Right
        || position.y() < plot.Top || position.y() > plot.Bottom)
        return std::nullopt;
    const double h = chart_.BottomAxis()->PixelToValue(position.x());
    const double p = chart_.LeftAxis()->PixelToValue(position.y());
    if (!(p > 0))
        return std::nullopt;
    return ChartPoint {p, h, StateOnChart(model_(), p, h)};
}

bool ChartReadout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &chart_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        Follow(static_cast<QMouseEvent*>(event)->position().toPoint());
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        Hide();
        break;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            if (const std::optional<ChartPoint> point = PointAt(press->position().toPoint()))
                picked_(*point);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ChartReadout::Follow(QPoint position)
{
    const std::optional<ChartPoint> point = PointAt(position);
    if (!point) {
        Hide();
        return;
    }
    const TRect& plot = chart_.ChartRect();
    across_->setGeometry(plot.Left, position.y(), plot.Width() + 1, 1);
    down_->setGeometry(position.x(), plot.Top, 1, plot.Height() + 1);
    box_->setText(ReadoutText(*point));
    box_->adjustSize();
    QPoint corner = position + QPoint(kBoxOffset, kBoxOffset);
    if (corner.x() + box_->width() > plot.Right)
        corner.setX(position.x() - kBoxOffset - box_->width());
    if (corner.y() + box_->height() > plot.Bottom)
        corner.setY(position.y() - kBoxOffset - box_->height());
    box_->move(corner);
    across_->show();
    down_->show();
    box_->show();
    box_->raise();
}

void ChartReadout::Hide()
{
    box_->hide();
    across_->hide();
    down_->hide();
}
