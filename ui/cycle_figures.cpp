#include "ui/cycle_figures.h"

#include "model/units.h"

#include <QMimeData>
#include <QtGlobal>

using cycle::CycleResult;

namespace {

constexpr int kDigits = 5;
constexpr int kTemperatureDigits = 4;

double Kilo(double value)
{
    return value / 1000;
}
double Celsius(double T)
{
    return T - kKelvinOffset;
}

const cycle::Compressor& Low(const CycleResult& r)
{
    return r.compressors.front();
}
const cycle::Compressor& High(const CycleResult& r)
{
    return r.compressors.back();
}

// The evaporator's refrigerant is the low stage's: its mass flow, its suction
// volume flow.
const CycleFigure kFigures[] = {
    {"CycleCOP", QT_TRANSLATE_NOOP("CycleWindow", "Холодильный коэффициент ε"), "", kDigits, false,
        [](const CycleResult& r) { return r.cop; }},
    {"CycleQ0", QT_TRANSLATE_NOOP("CycleWindow", "Холодопроизводительность Q0"), "kW", kDigits,
        false, [](const CycleResult& r) { return Kilo(r.capacity); }},
    {"CycleW", QT_TRANSLATE_NOOP("CycleWindow", "Удельная работа сжатия w"), "kJ/kg", kDigits,
        false, [](const CycleResult& r) { return Kilo(r.w); }},
    {"CycleMassFlow", QT_TRANSLATE_NOOP("CycleWindow", "Расход через испаритель"), "kg/s", kDigits,
        false, [](const CycleResult& r) { return Low(r).mass_flow; }},
    {"CyclePower", QT_TRANSLATE_NOOP("CycleWindow", "Мощность сжатия P"), "kW", kDigits, false,
        [](const CycleResult& r) { return Kilo(r.power); }},
    {"CycleQk", QT_TRANSLATE_NOOP("CycleWindow", "Тепловой поток конденсатора Qk"), "kW", kDigits,
        false, [](const CycleResult& r) { return Kilo(r.heat_rejected); }},
    {"CycleSuctionVolume", QT_TRANSLATE_NOOP("CycleWindow", "Объём всасывания"), "m³/h", kDigits,
        false, [](const CycleResult& r) { return Low(r).suction_volume_flow_hourly; }},
    {"CyclePressureRatio", QT_TRANSLATE_NOOP("CycleWindow", "Отношение давлений pk/p0"), "",
        kDigits, false, [](const CycleResult& r) { return r.pressure_ratio; }},
    {"CycleDischargeT", QT_TRANSLATE_NOOP("CycleWindow", "Температура нагнетания"), "°C",
        kTemperatureDigits, false,
        [](const CycleResult& r) { return Celsius(r.discharge_temperature); }},
    {"CycleX4", QT_TRANSLATE_NOOP("CycleWindow", "Степень сухости на входе в испаритель"), "",
        kDigits, false, [](const CycleResult& r) { return r.evaporator_inlet_quality; }},
    {"CycleIntermediateP", QT_TRANSLATE_NOOP("CycleWindow", "Промежуточное давление pm"), "bar",
        kDigits, true,
        [](const CycleResult& r) { return r.intermediate_pressure.value_or(0) / kPascalPerBar; }},
    {"CycleIntermediateT", QT_TRANSLATE_NOOP("CycleWindow", "Промежуточная температура tm"), "°C",
        kTemperatureDigits, true,
        [](const CycleResult& r) {
            return Celsius(r.intermediate_temperature.value_or(kKelvinOffset));
        }},
    {"CycleLowMassFlow", QT_TRANSLATE_NOOP("CycleWindow", "Расход ступени низкого давления"),
        "kg/s", kDigits, true, [](const CycleResult& r) { return Low(r).mass_flow; }},
    {"CycleHighMassFlow", QT_TRANSLATE_NOOP("CycleWindow", "Расход ступени высокого давления"),
        "kg/s", kDigits, true, [](const CycleResult& r) { return High(r).mass_flow; }},
    {"CycleLowPower", QT_TRANSLATE_NOOP("CycleWindow", "Мощность ступени низкого давления"), "kW",
        kDigits, true, [](const CycleResult& r) { return Kilo(Low(r).power); }},
    {"CycleHighPower", QT_TRANSLATE_NOOP("CycleWindow", "Мощность ступени высокого давления"), "kW",
        kDigits, true, [](const CycleResult& r) { return Kilo(High(r).power); }},
    {"CycleLowDischargeT", QT_TRANSLATE_NOOP("CycleWindow", "Нагнетание ступени низкого давления"),
        "°C", kTemperatureDigits, true,
        [](const CycleResult& r) { return Celsius(Low(r).discharge_temperature); }},
    {"CycleHighDischargeT",
        QT_TRANSLATE_NOOP("CycleWindow", "Нагнетание ступени высокого давления"), "°C",
        kTemperatureDigits, true,
        [](const CycleResult& r) { return Celsius(High(r).discharge_temperature); }},
    {"CycleLowPressureRatio",
        QT_TRANSLATE_NOOP("CycleWindow", "Отношение давлений ступени низкого давления"), "",
        kDigits, true, [](const CycleResult& r) { return Low(r).pressure_ratio; }},
    {"CycleHighPressureRatio",
        QT_TRANSLATE_NOOP("CycleWindow", "Отношение давлений ступени высокого давления"), "",
        kDigits, true, [](const CycleResult& r) { return High(r).pressure_ratio; }},
};

} // namespace

std::span<const CycleFigure> CycleFigures()
{
    return kFigures;
}

QString FigureTableText(const QList<FigureRow>& rows)
{
    QString text;
    for (const FigureRow& row : rows)
        text += row.caption + u'\t' + row.value + u'\t' + row.unit + u'\n';
    return text;
}

QString FigureTableHtml(const QList<FigureRow>& rows)
{
    QString html = QStringLiteral("<table>\n");
    for (const FigureRow& row : rows) {
        html += QStringLiteral("<tr><td>") + row.caption.toHtmlEscaped()
            + QStringLiteral("</td><td>") + row.value.toHtmlEscaped() + QStringLiteral("</td><td>")
            + row.unit.toHtmlEscaped() + QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QMimeData* FigureTableMimeData(const QList<FigureRow>& rows)
{
    auto* data = new QMimeData;
    data->setText(FigureTableText(rows));
    data->setHtml(FigureTableHtml(rows));
    return data;
}
