#include "ui/main_window.h"

#include "chart/custom_series.h"
#include "model/liquid.h"
#include "model/saturation.h"
#include "model/units.h"
#include "model/vapor.h"
#include "ui/format_significant.h"
#include "ui/number_edit.h"
#include "ui/parse_number.h"

#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Chart anchors, x in kJ/kg and y in bar: the pressure label and the start of
// the horizontal construction line sit left of the dome at -15 kJ/kg; the
// vertical construction lines drop to 0.5 bar, the lowest admissible pressure.
constexpr double kLeftAnchor = -15;
constexpr double kFootPressure = 0.5;

constexpr int kTemperatureDigits = 4;
constexpr int kValueDigits = 5;

// The chart's pressure coordinate [bar] of a pressure [Pa].
double Bar(double p)
{
    return p / kPascalPerBar;
}

QString EnthalpyLabel(double h)
{
    return FormatSignificant(h, kValueDigits) + u" [kJ/kg]"_s;
}

// "8,5654 [Bar]     20 [C]": one space before "[Bar]" and five after it.
QString StateLabel(double p, double T)
{
    return FormatSignificant(Bar(p), kValueDigits) + u" [Bar]     "_s
        + FormatSignificant(T - kKelvinOffset, kTemperatureDigits) + u" [C]"_s;
}

// The construction lines and labels of the state: the pressure level from the
// left anchor to the vapour point, both enthalpies dropped to the foot, the
// state label at the anchor and the enthalpy labels at the foot.
void AddConstructionMarks(TForm1& form, double p, double T, double hL, double hV)
{
    form.Series3->AddPoint(kLeftAnchor, Bar(p), QString(), clDefault);
    form.Series6->AddPoint(kLeftAnchor, Bar(p), StateLabel(p, T), clDefault);
    form.Series3->AddPoint(hV, Bar(p), QString(), clDefault);
    form.Series5->AddPoint(hV, kFootPressure, EnthalpyLabel(hV), clDefault);
    form.Series3->AddPoint(hV, kFootPressure, QString(), clDefault);
    form.Series4->AddPoint(hL, Bar(p), QString(), clDefault);
    form.Series5->AddPoint(hL, kFootPressure, EnthalpyLabel(hL), clDefault);
    form.Series4->AddPoint(hL, kFootPressure, QString(), clDefault);
}

// Specific volume [m3/kg], viscosity [Pa s] and conductivity [W/(m K)] of the
// saturated liquid and vapour, liquid before vapour for each property.
void WriteVolumesAndTransport(TForm1& form, double p, double T)
{
    form.Edit4->setText(FormatSignificant(1 / LiquidDensity(T), kValueDigits));
    form.Edit15->setText(FormatSignificant(VaporSpecificVolume(p, T), kValueDigits));
    form.Edit5->setText(FormatSignificant(LiquidViscosity(T), kValueDigits));
    form.Edit16->setText(FormatSignificant(VaporViscosity(p, T), kValueDigits));
    form.Edit6->setText(FormatSignificant(LiquidConductivity(T), kValueDigits));
    form.Edit17->setText(FormatSignificant(VaporConductivity(p, T), kValueDigits));
}

// A property the model may leave undefined, shown empty then.
QString Optional(const std::optional<double>& value)
{
    return value ? FormatSignificant(*value, kValueDigits) : QString();
}

// The saturated liquid and vapour on the reference model: specific volume,
// viscosity and conductivity, liquid before vapour for each property.
void WriteReferenceVolumesAndTransport(
    TForm1& form, const thermo::State& liquid, const thermo::State& vapour)
{
    form.Edit4->setText(Optional(liquid.v));
    form.Edit15->setText(Optional(vapour.v));
    form.Edit5->setText(Optional(liquid.eta));
    form.Edit16->setText(Optional(vapour.eta));
    form.Edit6->setText(Optional(liquid.lambda));
    form.Edit17->setText(Optional(vapour.lambda));
}

} // namespace

// Empties the eight saturation outputs, liquid first, then vapour, and then
// the saturation marks.
void TForm1::Clear_sat()
{
    for (NumberEdit* output : {Edit3, Edit4, Edit5, Edit6, Edit14, Edit15, Edit16, Edit17})
        output->setText(QString());
    for (TChartSeries* marks :
        std::initializer_list<TChartSeries*> {Series1, Series3, Series4, Series5, Series6})
        marks->ClearPoints();
}

// The saturated state at the focused input. Writing the partner value runs
// the partner's change handling at once: when the written value is in range
// that handling runs this command again to its end, so the outputs are
// written twice with the same texts and every mark is added twice, the copies
// coinciding. The outputs come from p and T, not from the rounded partner
// text. Without a focused input there is no state, and only the state points
// are removed.
void TForm1::Calc_Bubble()
{
    Series1->ClearPoints();
    if (model_ == thermo::ModelKind::Reference)
        return Calc_BubbleReference();
    double p = 0; // Pa
    double T = 0; // K
    bool haveState = false;
    if (Edit1->HasInputFocus()) {
        p = ParseNumber(Edit1->text()) * kPascalPerBar;
        T = SaturationTemperature(p);
        Edit2->setText(FormatSignificant(T - kKelvinOffset, kTemperatureDigits));
        haveState = true;
    }
    if (Edit2->HasInputFocus()) {
        T = ParseNumber(Edit2->text()) + kKelvinOffset;
        p = SaturationPressure(T);
        Edit1->setText(FormatSignificant(Bar(p), kValueDigits));
        haveState = true;
    }
    if (!haveState)
        return;

    const double hL = LiquidEnthalpy(T);
    Edit3->setText(FormatSignificant(hL, kValueDigits));
    Series1->AddPoint(hL, Bar(p), QString(), clDefault);
    const double hV = VaporEnthalpy(p, T);
    Edit14->setText(FormatSignificant(hV, kValueDigits));
    Series1->AddPoint(hV, Bar(p), QString(), clDefault);
    AddConstructionMarks(*this, p, T, hL, hV);
    WriteVolumesAndTransport(*this, p, T);
}

// The saturation command on the reference model, in the same steps: the
// partner value written first, then the enthalpies with the state points
// and marks, then volumes and transport properties.
void TForm1::Calc_BubbleReference()
{
    const thermo::PropertyModel& model = thermo::Model(thermo::ModelKind::Reference);
    thermo::State liquid;
    thermo::State vapour;
    if (Edit1->HasInputFocus()) {
        const double p = ParseNumber(Edit1->text()) * kPascalPerBar;
        liquid = model.Update(thermo::InputPair::PX, p, 0);
        vapour = model.Update(thermo::InputPair::PX, p, 1);
        Edit2->setText(FormatSignificant(liquid.T - kKelvinOffset, kTemperatureDigits));
    } else if (Edit2->HasInputFocus()) {
        const double T = ParseNumber(Edit2->text()) + kKelvinOffset;
        liquid = model.Update(thermo::InputPair::TX, T, 0);
        vapour = model.Update(thermo::InputPair::TX, T, 1);
        Edit1->setText(FormatSignificant(Bar(liquid.p), kValueDigits));
    } else {
        return;
    }
    const double hL = liquid.h.value_or(0) / 1000; // kJ/kg
    const double hV = vapour.h.value_or(0) / 1000;
    Edit3->setText(FormatSignificant(hL, kValueDigits));
    Series1->AddPoint(hL, Bar(liquid.p), QString(), clDefault);
    Edit14->setText(FormatSignificant(hV, kValueDigits));
    Series1->AddPoint(hV, Bar(liquid.p), QString(), clDefault);
    AddConstructionMarks(*this, liquid.p, liquid.T, hL, hV);
    WriteReferenceVolumesAndTransport(*this, liquid, vapour);
}
