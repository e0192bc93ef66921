#include "form_under_test.h"

#include "model/saturation.h"
#include "model/vapor.h"
#include "ui/format_significant.h"

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

// A number as typed keys that read back as exactly the same double: 17
// significant digits, "." becoming the separator through the key filter.
QString ExactKeys(double value)
{
    return QString::number(value, 'g', 17);
}

// The five outputs Edit9-13, computed from the model directly at p [Pa] and
// T [K].
QList<QPair<int, QString>> ExpectedOutputs(double p, double T)
{
    const auto text = [](double x) { return FormatSignificant(x, 5); };
    return {{9, text(VaporEnthalpy(p, T))}, {10, text(VaporEntropy(p, T))},
        {11, text(VaporSpecificVolume(p, T))}, {12, text(VaporViscosity(p, T))},
        {13, text(VaporConductivity(p, T))}};
}

} // namespace

class TstVaporCommand : public FormTestCase {
    Q_OBJECT

private slots:
    // The pressure is typed first, then the temperature; the labels carry the
    // typed numbers.
    void vaporState_data()
    {
        QTest::addColumn<QString>("pressureKeys");
        QTest::addColumn<QString>("temperatureKeys");
        QTest::addColumn<double>("bar");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("pressureLabel");
        QTest::addColumn<QString>("temperatureLabel");
        const auto row = [](const char* name, const char* pKeys, const char* tKeys, double bar,
                             double celsius, const char* pLabel, const char* tLabel) {
            QTest::newRow(name) << QString::fromUtf8(pKeys) << QString::fromUtf8(tKeys) << bar
                                << celsius << Localised(QString::fromUtf8(pLabel))
                                << Localised(QString::fromUtf8(tLabel));
        };
        row("1 bar, 20 degC", "1", "20", 1, 20, "1 [Bar]", "20 [C]");
        row("8.5 bar, 100 degC", "8.5", "100", 8.5, 100, "8d5 [Bar]", "100 [C]");
        row("0.5 bar, -40 degC", "0.5", "-40", 0.5, -40, "0d5 [Bar]", "-40 [C]");
        row("0.5 bar, 226.85 degC", "0.5", "226.85", 0.5, 226.85, "0d5 [Bar]", "226d9 [C]");
        row("50 bar, 150 degC", "50", "150", 50, 150, "50 [Bar]", "150 [C]");
    }

    void vaporState()
    {
        QFETCH(QString, pressureKeys);
        QFETCH(QString, temperatureKeys);
        QFETCH(double, bar);
        QFETCH(double, celsius);
        QFETCH(QString, pressureLabel);
        QFETCH(QString, temperatureLabel);
        under_->Type(under_->Field(7), pressureKeys);
        under_->Type(under_->Field(8), temperatureKeys);
        QVERIFY(!under_->Field(7).IsRed());
        QVERIFY(!under_->Field(8).IsRed());

        const double p = bar * 100000;
        const double T = celsius + 273.15;
        for (const auto& [number, text] : ExpectedOutputs(p, T))
            QCOMPARE(under_->Field(number).text(), text);

        const double h = VaporEnthalpy(p, T);
        const TForm1& form = *under_->form;
        QCOMPARE(Marks(*form.Series2), Expected({{h, bar, temperatureLabel}}));
        QCOMPARE(Marks(*form.Series7), Expected({{15, bar, pressureLabel}}));
        QCOMPARE(
            Marks(*form.Series8), Expected({{h, 0.5, FormatSignificant(h, 5) + u" [kJ/kg]"_s}}));
        QCOMPARE(Marks(*form.Series9), Expected({{15, bar, {}}, {h, bar, {}}, {h, 0.5, {}}}));
    }

    // A state on the saturation line is vapour too: the temperature may equal
    // the saturation temperature at the pressure, and the pressure the
    // saturation pressure at the temperature. The bound is typed in full so
    // that it reads back as the very bound.
    void saturatedVaporAccepted_data()
    {
        QTest::addColumn<int>("boundField");
        QTest::addColumn<QString>("givenKeys");
        QTest::addColumn<double>("bar");
        QTest::addColumn<double>("celsius");
        const double tSat = SaturationTemperature(1e5) - 273.15;
        const double pSat = SaturationPressure(20 + 273.15) / 1e5;
        QTest::newRow("temperature at 1 bar") << 8 << u"1"_s << 1.0 << tSat;
        QTest::newRow("pressure at 20 degC") << 7 << u"20"_s << pSat << 20.0;
    }

    void saturatedVaporAccepted()
    {
        QFETCH(int, boundField);
        QFETCH(QString, givenKeys);
        QFETCH(double, bar);
        QFETCH(double, celsius);
        const bool pressureBound = boundField == 7;
        under_->Type(under_->Field(pressureBound ? 8 : 7), givenKeys);
        under_->Type(under_->Field(boundField), ExactKeys(pressureBound ? bar : celsius));
        QVERIFY(!under_->Field(boundField).IsRed());
        QVERIFY(under_->errors.isEmpty());
        for (const auto& [number, text] : ExpectedOutputs(bar * 100000, celsius + 273.15))
            QCOMPARE(under_->Field(number).text(), text);
        QCOMPARE(under_->form->Series2->Count(), 1);
    }

    // A rejected change empties the outputs and takes every vapour mark away.
    void rejectedFieldRemovesState_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::newRow("pressure above saturation at 20 degC") << 7 << u"9"_s;
        QTest::newRow("temperature below saturation at 1 bar") << 8 << u"-40"_s;
        QTest::newRow("temperature above 226.85 degC") << 8 << u"227"_s;
        QTest::newRow("pressure below 0.5 bar") << 7 << u"0.4"_s;
    }

    void rejectedFieldRemovesState()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        under_->Type(under_->Field(7), u"1"_s);
        under_->Type(under_->Field(8), u"20"_s);
        QCOMPARE(under_->form->Series2->Count(), 1);

        NumberEdit& changed = under_->Field(field);
        changed.setFocus();
        changed.selectAll();
        QTest::keyClicks(&changed, keys);

        QVERIFY(changed.IsRed());
        for (int number : kVaporOutputs)
            QVERIFY2(under_->Field(number).text().isEmpty(), qPrintable(QString::number(number)));
        for (const TChartSeries* series : VaporSeries(*under_->form))
            QCOMPARE(series->Count(), 0);
    }

    // A lone separator in the temperature field is left unread by its own
    // change handling and reads as 0 degC when the pressure changes.
    void loneSeparatorReadsAsZeroDegrees()
    {
        under_->Type(under_->Field(8), u"."_s);
        QVERIFY(under_->Field(9).text().isEmpty());
        under_->Type(under_->Field(7), u"1"_s);
        QVERIFY(under_->errors.isEmpty());
        for (const auto& [number, text] : ExpectedOutputs(1e5, 273.15))
            QCOMPARE(under_->Field(number).text(), text);
        QCOMPARE(under_->form->Series2->PointLabel(0), u"0 [C]"_s);
    }

    // Vapour entries, accepted or rejected, leave the saturation outputs and
    // marks as they were. The temperature is typed first, then the pressure.
    void saturationGroupUndisturbed_data()
    {
        QTest::addColumn<QString>("temperatureKeys");
        QTest::addColumn<QString>("pressureKeys");
        QTest::newRow("state computed") << u"20"_s << u"1"_s;
        QTest::newRow("pressure rejected") << u"20"_s << u"9"_s;
        QTest::newRow("temperature alone") << u"150"_s << QString();
        QTest::newRow("temperature rejected") << u"300"_s << u"1"_s;
    }

    void saturationGroupUndisturbed()
    {
        QFETCH(QString, temperatureKeys);
        QFETCH(QString, pressureKeys);
        under_->Type(under_->Field(2), u"20"_s);
        const QStringList inputs {under_->Field(1).text(), under_->Field(2).text()};
        const QStringList outputs = FieldTexts(*under_, kSaturationOutputs);
        QVERIFY(!outputs.contains(QString()));
        const QList<const TChartSeries*> saturation = SaturationSeries(*under_->form);
        const QList<QStringList> marks = MarksOf(saturation);

        under_->Type(under_->Field(8), temperatureKeys);
        under_->Type(under_->Field(7), pressureKeys);

        QCOMPARE((QStringList {under_->Field(1).text(), under_->Field(2).text()}), inputs);
        for (std::size_t i = 0; i < std::size(kSaturationOutputs); ++i)
            QCOMPARE(under_->Field(kSaturationOutputs[i]).text(), outputs[qsizetype(i)]);
        for (qsizetype i = 0; i < saturation.size(); ++i)
            QCOMPARE(Marks(*saturation[i]), marks[i]);
    }
};

QTEST_MAIN(TstVaporCommand)
#include "moc_form_under_test.cpp"
#include "tst_vapor_command.moc"
