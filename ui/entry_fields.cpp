#include "ui/main_window.h"

#include "model/saturation.h"
#include "model/units.h"
#include "ui/application.h"
#include "ui/beep.h"
#include "ui/decimal_separator.h"
#include "ui/number_edit.h"
#include "ui/parse_number.h"

#include <functional>
#include <optional>

namespace {

// Admissible ranges. 0.5 bar is the saturation pressure at about -46.5 degC
// and 100 bar the one at about 125 degC; 226.85 degC is 500 K.
constexpr double kMinPressure = 0.5;          // bar
constexpr double kMaxPressure = 100;          // bar
constexpr double kMinTemperature = -46.51;    // degC
constexpr double kMaxSatTemperature = 124.95; // degC
constexpr double kMaxVapTemperature = 226.85; // degC

void Refuse(QChar& key)
{
    key = QChar();
    Beep();
}

// The one key filter of the four inputs. Both "," and "." become the locale's
// separator; a minus sign is for temperatures only, once and in front. The
// tests look at the whole text, a selection the key would replace included.
void FilterNumberKey(const QLineEdit& field, QChar& key, bool temperature)
{
    const QChar separator = DecimalSeparator();
    if (key == u',' || key == u'.')
        key = separator;

    const bool digit = key >= u'0' && key <= u'9';
    const bool minus = temperature && key == u'-';
    if (!digit && !minus && key != u'\b' && key != separator)
        return Refuse(key);

    const int caret = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
    if (minus && (field.text().contains(u'-') || caret != 0))
        return Refuse(key);
    if (key == separator && field.text().contains(separator))
        return Refuse(key);
}

// Texts that a temperature field leaves white and unread: a number begun but
// not yet written.
bool IsUnfinishedTemperature(const QString& text)
{
    return text.isEmpty() || text == u"-" || text == QString(DecimalSeparator());
}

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
    Clear_sat();
    if (Edit1->HasInputFocus())
        Edit2->setText(QString());
    Edit1->SetColor(kFieldWhite);
    if (Edit1->text().isEmpty())
        return;
    const double p = ParseNumber(Edit1->text());
    if (p > kMaxPressure) {
        Edit1->SetColor(kFieldRed);
        return;
    }
    if (p >= kMinPressure)
        Calc_Bubble();
    else
        Edit1->SetColor(kFieldRed);
}

void TForm1::Edit2Change()
{
    Clear_sat();
    if (Edit2->HasInputFocus())
        Edit1->setText(QString());
    Edit2->SetColor(kFieldWhite);
    if (IsUnfinishedTemperature(Edit2->text()))
        return;
    const double t = ParseNumber(Edit2->text());
    if (t > kMaxSatTemperature) {
        Edit2->SetColor(kFieldRed);
        return;
    }
    if (t < kMinTemperature)
        Edit2->SetColor(kFieldRed);
    else
        Calc_Bubble();
}

// The vapour inputs check each other so that the state is vapour: the
// pressure may not exceed the saturation pressure at the entered temperature.
// A partner text that does not read as a number bounds nothing: the changed
// field is still judged by its own range, the command computes nothing while
// either text is unreadable, and the partner's text is then reported (before
// any failure of the field's own text, which it would have stopped).
void TForm1::Edit7Change()
{
    Clear_vap();
    double pmax = kMaxPressure;
    std::optional<QString> unreadable;
    if (!Edit8->text().isEmpty() && !Edit8->IsRed()) {
        const std::optional<double> t = TryParseNumber(Edit8->text());
        if (!t)
            unreadable = Edit8->text();
        // Both ends of the saturation range bound the pressure too: with the
        // fixed 100 bar at exactly -46.51 degC a compressed liquid such as
        // 50 bar would pass, and the vapour density search finds no root for it.
        else if (*t >= kMinTemperature && *t <= kMaxSatTemperature)
            pmax = SaturationPressure(*t + kKelvinOffset) / kPascalPerBar;
    }
    JudgeAfterPartner(unreadable, [&] { JudgeVaporPressure(pmax); });
}

void TForm1::JudgeVaporPressure(double pmax)
{
    Edit7->SetColor(kFieldWhite);
    if (Edit7->text().isEmpty())
        return;
    const double p = ParseNumber(Edit7->text());
    if (p > pmax) {
        Edit7->SetColor(kFieldRed);
        return;
    }
    if (p >= kMinPressure)
        Calc_Vapor();
    else
        Edit7->SetColor(kFieldRed);
}

// ... and the temperature may not lie below the saturation temperature at the
// entered pressure, which is read unchecked: an accepted pressure lies within
// the saturation range.
void TForm1::Edit8Change()
{
    Clear_vap();
    double tmin = kMinTemperature;
    std::optional<QString> unreadable;
    if (!Edit7->text().isEmpty() && !Edit7->IsRed()) {
        if (const std::optional<double> p = TryParseNumber(Edit7->text()))
            tmin = SaturationTemperature(*p * kPascalPerBar) - kKelvinOffset;
        else
            unreadable = Edit7->text();
    }
    JudgeAfterPartner(unreadable, [&] { JudgeVaporTemperature(tmin); });
}

void TForm1::JudgeVaporTemperature(double tmin)
{
    Edit8->SetColor(kFieldWhite);
    if (IsUnfinishedTemperature(Edit8->text()))
        return;
    const double t = ParseNumber(Edit8->text());
    if (t > kMaxVapTemperature) {
        Edit8->SetColor(kFieldRed);
        return;
    }
    if (t >= tmin)
        Calc_Vapor();
    else
        Edit8->SetColor(kFieldRed);
}
