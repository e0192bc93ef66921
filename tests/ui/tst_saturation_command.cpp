#include "form_under_test.h"

#include "model/liquid.h"
#include "model/saturation.h"
#include "model/vapor.h"
#include "ui/format_significant.h"

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

struct SaturatedState {
    double p; // Pa
    double T; // K
};

SaturatedState FromInput(int field, double value)
{
    if (field == 1)
        return {value * 100000, SaturationTemperature(value * 100000)};
    return {SaturationPressure(value + 273.15), value + 273.15};
}

// The eight outputs Edit3-6 (liquid) and Edit14-17 (vapour), computed from the
// model directly.
QList<QPair<int, QString>> ExpectedOutputs(const SaturatedState& s)
{
    const auto text = [](double x) { return FormatSignificant(x, 5); };
    return {{3, text(LiquidEnthalpy(s.T))}, {4, text(1 / LiquidDensity(s.T))},
        {5, text(LiquidViscosity(s.T))}, {6, text(LiquidConductivity(s.T))},
        {14, text(VaporEnthalpy(s.p, s.T))}, {15, text(VaporSpecificVolume(s.p, s.T))},
        {16, text(VaporViscosity(s.p, s.T))}, {17, text(VaporConductivity(s.p, s.T))}};
}

} // namespace

class TstSaturationCommand : public FormTestCase {
    Q_OBJECT

private slots:
    // The partner value is written with 4 (temperature) or 5 (pressure)
    // digits and range-checked: in range it re-runs the command, so every mark
    // stands twice; out of range it turns red and every mark stands once.
    void typedInput_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("partnerText");
        QTest::addColumn<bool>("partnerRed");
        QTest::addColumn<int>("copies");
        QTest::newRow("20 degC") << 2 << u"20"_s << 20.0 << Localised(u"8d5654"_s) << false << 2;
        QTest::newRow("100 bar") << 1 << u"100"_s << 100.0 << u"125"_s << true << 1;
        QTest::newRow("0.5 bar") << 1 << u"0.5"_s << 0.5 << Localised(u"-46d52"_s) << true << 1;
        QTest::newRow("-33.6 degC")
            << 2 << u"-33.6"_s << -33.6
            << FormatSignificant(SaturationPressure(-33.6 + 273.15) / 1e5, 5) << false << 2;
        QTest::newRow("124.95 degC, highest")
            << 2 << u"124.95"_s << 124.95
            << FormatSignificant(SaturationPressure(124.95 + 273.15) / 1e5, 5) << false << 2;
        QTest::newRow("-46.51 degC, lowest")
            << 2 << u"-46.51"_s << -46.51
            << FormatSignificant(SaturationPressure(-46.51 + 273.15) / 1e5, 5) << false << 2;
        QTest::newRow("8 bar") << 1 << u"8"_s << 8.0
                               << FormatSignificant(SaturationTemperature(8e5) - 273.15, 4) << false
                               << 2;
    }

    void typedInput()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(double, value);
        QFETCH(QString, partnerText);
        QFETCH(bool, partnerRed);
        QFETCH(int, copies);
        under_->Type(under_->Field(field), keys);

        NumberEdit& partner = under_->Field(field == 1 ? 2 : 1);
        QCOMPARE(partner.text(), partnerText);
        QCOMPARE(partner.IsRed(), partnerRed);
        QVERIFY(!under_->Field(field).IsRed());

        const SaturatedState s = FromInput(field, value);
        for (const auto& [number, text] : ExpectedOutputs(s))
            QCOMPARE(under_->Field(number).text(), text);

        const double P = s.p / 100000;
        const double hL = LiquidEnthalpy(s.T);
        const double hV = VaporEnthalpy(s.p, s.T);
        const QString stateLabel = FormatSignificant(P, 5) + u" [Bar]     "_s
            + FormatSignificant(s.T - 273.15, 4) + u" [C]"_s;
        const TForm1& form = *under_->form;
        const QString liquidLabel = FormatSignificant(hL, 5) + u" [kJ/kg]"_s;
        const QString vaporLabel = FormatSignificant(hV, 5) + u" [kJ/kg]"_s;
        QCOMPARE(Marks(*form.Series1), Expected({{hL, P, {}}, {hV, P, {}}}, copies));
        QCOMPARE(
            Marks(*form.Series3), Expected({{-15, P, {}}, {hV, P, {}}, {hV, 0.5, {}}}, copies));
        QCOMPARE(Marks(*form.Series4), Expected({{hL, P, {}}, {hL, 0.5, {}}}, copies));
        QCOMPARE(Marks(*form.Series5),
            Expected({{hV, 0.5, vaporLabel}, {hL, 0.5, liquidLabel}}, copies));
        QCOMPARE(Marks(*form.Series6), Expected({{-15, P, stateLabel}}, copies));
    }

    // The state label: one space before "[Bar]", five after it.
    void stateLabel_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("label");
        QTest::newRow("20 degC") << 2 << u"20"_s << Localised(u"8d5654 [Bar]     20 [C]"_s);
        QTest::newRow("100 bar") << 1 << u"100"_s << u"100 [Bar]     125 [C]"_s;
        QTest::newRow("0.5 bar") << 1 << u"0.5"_s << Localised(u"0d5 [Bar]     -46d52 [C]"_s);
    }

    void stateLabel()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(QString, label);
        under_->Type(under_->Field(field), keys);
        const TChartSeries& series = *under_->form->Series6;
        QVERIFY(series.Count() > 0);
        for (int i = 0; i < series.Count(); ++i)
            QCOMPARE(series.PointLabel(i), label);
    }

    // Deleting the input clears the outputs and the five series.
    void emptiedInputClearsOutputsAndMarks_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::newRow("temperature") << 2 << u"20"_s;
        QTest::newRow("pressure") << 1 << u"8.5"_s;
    }

    void emptiedInputClearsOutputsAndMarks()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        NumberEdit& input = under_->Field(field);
        under_->Type(input, keys);
        for (qsizetype i = 0; i < keys.size(); ++i)
            QTest::keyClick(&input, Qt::Key_Backspace);
        QVERIFY(input.text().isEmpty());
        for (int number : kSaturationOutputs)
            QVERIFY2(under_->Field(number).text().isEmpty(), qPrintable(QString::number(number)));
        for (const TChartSeries* series : SaturationSeries(*under_->form))
            QCOMPARE(series->Count(), 0);
    }

    // The program never runs the command without a focused input; if it did,
    // it would have no state and only removes the state points.
    void withoutInputFocusOnlyStatePointsGo()
    {
        under_->Type(under_->Field(2), u"20"_s);
        const TForm1& form = *under_->form;
        const QStringList line = Marks(*form.Series3);
        const QStringList label = Marks(*form.Series6);
        const QString liquidEnthalpy = under_->Field(3).text();
        under_->Field(7).setFocus();
        QVERIFY(under_->Field(7).hasFocus());

        under_->form->Calc_Bubble();

        QCOMPARE(form.Series1->Count(), 0);
        QCOMPARE(Marks(*form.Series3), line);
        QCOMPARE(Marks(*form.Series6), label);
        QCOMPARE(under_->Field(3).text(), liquidEnthalpy);
        QCOMPARE(under_->Field(1).text(), Localised(u"8d5654"_s));
    }

    // Saturation entries, accepted or rejected, leave the vapour outputs and
    // marks as they were.
    void vaporGroupUndisturbed_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::newRow("temperature accepted") << 2 << u"20"_s;
        QTest::newRow("pressure, partner red") << 1 << u"100"_s;
        QTest::newRow("pressure rejected") << 1 << u"200"_s;
        QTest::newRow("temperature rejected") << 2 << u"-50"_s;
    }

    void vaporGroupUndisturbed()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        under_->Type(under_->Field(7), u"1"_s);
        under_->Type(under_->Field(8), u"20"_s);
        const QStringList outputs = FieldTexts(*under_, kVaporOutputs);
        QVERIFY(!outputs.contains(QString()));
        const QList<const TChartSeries*> vapour = VaporSeries(*under_->form);
        const QList<QStringList> marks = MarksOf(vapour);

        under_->Type(under_->Field(field), keys);
        QVERIFY(!under_->Field(3).text().isEmpty() || under_->Field(field).IsRed());

        for (std::size_t i = 0; i < std::size(kVaporOutputs); ++i)
            QCOMPARE(under_->Field(kVaporOutputs[i]).text(), outputs[qsizetype(i)]);
        for (qsizetype i = 0; i < vapour.size(); ++i)
            QCOMPARE(Marks(*vapour[i]), marks[i]);
    }
};

QTEST_MAIN(TstSaturationCommand)
#include "moc_form_under_test.cpp"
#include "tst_saturation_command.moc"
