#include "ui/main_window.h"

#include "model/saturation.h"
#include "model/units.h"
#include "ui/application.h"
#include "ui/input_ranges.h"
#include "ui/number_key_filter.h"
#include "ui/number_edit.h"
#include "ui/parse_number.h"

#include <functional>
#include <optional>

namespace {

// Runs a vapour field's own check, then reports an unreadable partner text;
// that report wins over a failure of the field's own text.
void JudgeAfterPartner(const std::optional<QString>& unreadable, const std::function<void()>& judge)
{
    try {
        judge();
    } catch (const EConvertError&) {
        if (!unreadable)
            throw;
    }
    if (unreadable)
        throw EConvertError(*unreadable);
}

} // namespace

void TForm1::ConnectInputFields()
{
    Edit1->SetKeyHook([this](QChar& key) { Edit1KeyPress(key); });
    Edit2->SetKeyHook([this](QChar& key) { Edit2KeyPress(key); });
    Edit7->SetKeyHook([this](QChar& key) { Edit7KeyPress(key); });
    Edit8->SetKeyHook([this](QChar& key) { Edit8KeyPress(key); });
    // textChanged follows every change of the text, typed or written by the
    // program, and stays silent for a write of the same text.
    connect(Edit1, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit1Change));
    connect(Edit2, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit2Change));
    connect(Edit7, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit7Change));
    connect(Edit8, &QLineEdit::textChanged, this, Guarded(this, &TForm1::Edit8Change));
}

void TForm1::Edit1KeyPress(QChar& Key)
{
    FilterNumberKey(*Edit1, Key, false);
}

void TForm1::Edit2KeyPress(QChar& Key)
{
    FilterNumberKey(*Edit2, Key, true);
}

void TForm1::Edit7KeyPress(QChar& Key)
{
    FilterNumberKey(*Edit7, Key, false);
}

void TForm1::Edit8KeyPress(QChar& Key)
{
    FilterNumberKey(*Edit8, Key, true);
}

// The two saturation inputs are alternatives: typing into one empties the
// other. A program write (the command filling in the partner value) happens
// without the focus and leaves the partner's text alone.
void TForm1::Edit1Change()
{
    const InputRanges& ranges = RangesOf(model_);
    Clear_sat();
    if (Edit1->HasInputFocus()) {
        saturationInput_ = Edit1;
        Edit2->setText(QString());
    }
    Edit1->SetColor(kFieldWhite);
    if (Edit1->text().isEmpty())
        return;
    const double p = ParseNumber(Edit1->text());
    if (p > ranges.saturationPressureMax) {
        Edit1->SetColor(kFieldRed);
        return;
    }
    if (p >= ranges.saturationPressureMin)
        Calc_Bubble();
    else
        Edit1->SetColor(kFieldRed);
}

void TForm1::Edit2Change()
{
    const InputRanges& ranges = RangesOf(model_);
    Clear_sat();
    if (Edit2->HasInputFocus()) {
        saturationInput_ = Edit2;
        Edit1->setText(QString());
    }
    Edit2->SetColor(kFieldWhite);
    if (IsUnfinishedNumber(Edit2->text()))
        return;
    const double t = ParseNumber(Edit2->text());
    if (t > ranges.saturationTemperatureMax) {
        Edit2->SetColor(kFieldRed);
        return;
    }
    if (t < ranges.saturationTemperatureMin)
        Edit2->SetColor(kFieldRed);
    else
        Calc_Bubble();
}

// On the classic model the vapour inputs check each other so that the state
// is vapour: the pressure may not exceed the saturation pressure at the
// entered temperature. On the reference model each is judged by its own
// range alone, since any single-phase state has its properties there.
// A partner text that does not read as a number bounds nothing: the changed
// field is still judged by its own range, the command computes nothing while
// either text is unreadable, and the partner's text is then reported (before
// any failure of the field's own text, which it would have stopped).
void TForm1::Edit7Change()
{
    const InputRanges& ranges = RangesOf(model_);
    Clear_vap();
    double pmax = ranges.vaporPressureMax;
    std::optional<QString> unreadable;
    if (ranges.vaporBoundBySaturation && !Edit8->text().isEmpty() && !Edit8->IsRed()) {
        const std::optional<double> t = TryParseNumber(Edit8->text());
        if (!t)
            unreadable = Edit8->text();
        // Both ends of the saturation range bound the pressure too: with the
        // fixed 100 bar at exactly -46.51 degC a compressed liquid such as
        // 50 bar would pass, and the vapour density search finds no root for it.
        else if (*t >= ranges.saturationTemperatureMin && *t <= ranges.saturationTemperatureMax)
            pmax = SaturationPressure(*t + kKelvinOffset) / kPascalPerBar;
    }
    JudgeAfterPartner(unreadable, [&] { JudgeVaporPressure(ranges.vaporPressureMin, pmax); });
}

void TForm1::JudgeVaporPressure(double pmin, double pmax)
{
    Edit7->SetColor(kFieldWhite);
    if (Edit7->text().isEmpty())
        return;
    const double p = ParseNumber(Edit7->text());
    if (p > pmax) {
        Edit7->SetColor(kFieldRed);
        return;
    }
    if (p >= pmin)
        Calc_Vapor();
    else
        Edit7->SetColor(kFieldRed);
}

// ... and the temperature may not lie below the saturation temperature at the
// entered pressure, which is read unchecked: an accepted pressure lies within
// the saturation range.
void TForm1::Edit8Change()
{
    const InputRanges& ranges = RangesOf(model_);
    Clear_vap();
    double tmin = ranges.vaporTemperatureMin;
    std::optional<QString> unreadable;
    if (ranges.vaporBoundBySaturation && !Edit7->text().isEmpty() && !Edit7->IsRed()) {
        if (const std::optional<double> p = TryParseNumber(Edit7->text()))
            tmin = SaturationTemperature(*p * kPascalPerBar) - kKelvinOffset;
        else
            unreadable = Edit7->text();
    }
    JudgeAfterPartner(unreadable, [&] { JudgeVaporTemperature(tmin, ranges.vaporTemperatureMax); });
}

void TForm1::JudgeVaporTemperature(double tmin, double tmax)
{
    Edit8->SetColor(kFieldWhite);
    if (IsUnfinishedNumber(Edit8->text()))
        return;
    const double t = ParseNumber(Edit8->text());
    if (t > tmax) {
        Edit8->SetColor(kFieldRed);
        return;
    }
    if (t >= tmin)
        Calc_Vapor();
    else
        Edit8->SetColor(kFieldRed);
}
