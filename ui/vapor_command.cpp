#include "ui/main_window.h"

#include "chart/custom_series.h"
#include "model/units.h"
#include "model/vapor.h"
#include "ui/format_significant.h"
#include "ui/number_edit.h"
#include "ui/parse_number.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

// Chart anchors, x in kJ/kg and y in bar: the pressure label and the start of
// the construction line sit at +15 kJ/kg, right of the saturation group's
// anchor at -15 so that the two pressure labels do not overlap; the vertical
// line drops to 0.5 bar, the lowest admissible pressure.
constexpr double kLeftAnchor = 15;
constexpr double kFootPressure = 0.5;

constexpr int kTemperatureDigits = 4;
constexpr int kValueDigits = 5;

// The chart's pressure coordinate [bar] of a pressure [Pa].
double Bar(double p)
{
    return p / kPascalPerBar;
}

// An input that holds no accepted value: empty, rejected by its change
// handling, or a text that does not read as a number.
bool LacksValue(const NumberEdit& field)
{
    return field.text().isEmpty() || field.IsRed() || !TryParseNumber(field.text());
}

// The circled state point labelled with its temperature, the pressure label at
// the anchor, the enthalpy label at the foot, and the construction line from
// the anchor along the pressure to the state and down to the foot.
void AddStateMarks(TForm1& form, double p, double T, double h)
{
    form.Series2->AddPoint(
        h, Bar(p), FormatSignificant(T - kKelvinOffset, kTemperatureDigits) + u" [C]"_s, clDefault);
    form.Series7->AddPoint(
        kLeftAnchor, Bar(p), FormatSignificant(Bar(p), kValueDigits) + u" [Bar]"_s, clDefault);
    form.Series8->AddPoint(
        h, kFootPressure, FormatSignificant(h, kValueDigits) + u" [kJ/kg]"_s, clDefault);
    form.Series9->AddPoint(kLeftAnchor, Bar(p), QString(), clDefault);
    form.Series9->AddPoint(h, Bar(p), QString(), clDefault);
    form.Series9->AddPoint(h, kFootPressure, QString(), clDefault);
}

} // namespace

// Empties the five vapour outputs and then the vapour marks.
void TForm1::Clear_vap()
{
    for (NumberEdit* output : {Edit9, Edit10, Edit11, Edit12, Edit13})
        output->setText(QString());
    for (TChartSeries* marks :
        std::initializer_list<TChartSeries*> {Series2, Series7, Series8, Series9})
        marks->ClearPoints();
}

// The vapour state at the two inputs. The change handling of the inputs keeps
// the state superheated or saturated, so this command checks only that both
// inputs hold accepted values. It writes no input and so is never re-entered.
void TForm1::Calc_Vapor()
{
    Series2->ClearPoints();
    if (LacksValue(*Edit7) || LacksValue(*Edit8))
        return;
    if (model_ == thermo::ModelKind::Reference)
        return Calc_VaporReference();
    const double p = ParseNumber(Edit7->text()) * kPascalPerBar; // Pa
    const double T = ParseNumber(Edit8->text()) + kKelvinOffset; // K

    const double h = VaporEnthalpy(p, T); // kJ/kg
    Edit9->setText(FormatSignificant(h, kValueDigits));
    AddStateMarks(*this, p, T, h);
    Edit10->setText(FormatSignificant(VaporEntropy(p, T), kValueDigits));        // kJ/(kg K)
    Edit11->setText(FormatSignificant(VaporSpecificVolume(p, T), kValueDigits)); // m3/kg
    Edit12->setText(FormatSignificant(VaporViscosity(p, T), kValueDigits));      // Pa s
    Edit13->setText(FormatSignificant(VaporConductivity(p, T), kValueDigits));   // W/(m K)
}

// The state at the two inputs on the reference model: vapour, liquid or
// supercritical alike; entropy on the IIR basis.
void TForm1::Calc_VaporReference()
{
    const double p = ParseNumber(Edit7->text()) * kPascalPerBar; // Pa
    const double T = ParseNumber(Edit8->text()) + kKelvinOffset; // K
    const thermo::State state
        = thermo::Model(thermo::ModelKind::Reference).Update(thermo::InputPair::PT, p, T);
    const auto shown = [](const std::optional<double>& value, double scale) {
        return value ? FormatSignificant(*value / scale, kValueDigits) : QString();
    };
    const double h = state.h.value_or(0) / 1000; // kJ/kg
    Edit9->setText(FormatSignificant(h, kValueDigits));
    AddStateMarks(*this, p, T, h);
    Edit10->setText(shown(state.s, 1000));   // kJ/(kg K)
    Edit11->setText(shown(state.v, 1));      // m3/kg
    Edit12->setText(shown(state.eta, 1));    // Pa s
    Edit13->setText(shown(state.lambda, 1)); // W/(m K)
}
