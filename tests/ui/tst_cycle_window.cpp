#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"
#include "cycle/cycle.h"
#include "ui/application.h"
#include "ui/cycle_series.h"
#include "ui/cycle_window.h"
#include "ui/decimal_separator.h"
#include "ui/number_edit.h"
#include "ui/parse_number.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(thermo::ModelKind)

namespace {

// The window's defaults in SI units: t0 = -10 degC, tk = 35 degC, 5 K
// superheat, 3 K subcooling, eta = 0.75, Q0 = 100 kW.
cycle::CycleInputs DefaultInputs(int stages)
{
    cycle::CycleInputs in;
    in.evaporation_temperature = 263.15;
    in.condensation_temperature = 308.15;
    in.superheat = 5;
    in.subcooling = 3;
    in.isentropic_efficiency = 0.75;
    in.capacity = 100e3;
    in.stages = stages;
    return in;
}

// Half a unit of the last of `digits` significant digits of x, the rounding
// of a figure shown to that many digits, widened by a hair for the binary
// representation.
double HalfLastDigit(double x, int digits)
{
    const double exponent = std::floor(std::log10(std::abs(x))) - digits + 1;
    return 0.5 * std::pow(10.0, exponent) * (1 + 1e-9);
}

struct ExpectedFigure {
    const char* field;
    double value;
    int digits;
};

// The figures of the window as the cycle defines them, in the units shown.
std::vector<ExpectedFigure> ExpectedFigures(const cycle::CycleResult& r)
{
    const cycle::Compressor& low = r.compressors.front();
    const cycle::Compressor& high = r.compressors.back();
    std::vector<ExpectedFigure> figures = {
        {"CycleCOP", r.cop, 5},
        {"CycleQ0", r.capacity / 1000, 5},
        {"CycleW", r.w / 1000, 5},
        {"CycleMassFlow", low.mass_flow, 5},
        {"CyclePower", r.power / 1000, 5},
        {"CycleQk", r.heat_rejected / 1000, 5},
        {"CycleSuctionVolume", low.suction_volume_flow * 3600, 5},
        {"CyclePressureRatio", r.condensation_pressure / r.evaporation_pressure, 5},
        {"CycleDischargeT", r.discharge_temperature - 273.15, 4},
        {"CycleX4", r.evaporator_inlet_quality, 5},
    };
    if (r.stages == 2) {
        figures.insert(figures.end(),
            {
                {"CycleIntermediateP", *r.intermediate_pressure / 1e5, 5},
                {"CycleIntermediateT", *r.intermediate_temperature - 273.15, 4},
                {"CycleLowMassFlow", low.mass_flow, 5},
                {"CycleHighMassFlow", high.mass_flow, 5},
                {"CycleLowPower", low.power / 1000, 5},
                {"CycleHighPower", high.power / 1000, 5},
                {"CycleLowDischargeT", low.discharge_temperature - 273.15, 4},
                {"CycleHighDischargeT", high.discharge_temperature - 273.15, 4},
                {"CycleLowPressureRatio", *r.intermediate_pressure / r.evaporation_pressure, 5},
                {"CycleHighPressureRatio", r.condensation_pressure / *r.intermediate_pressure, 5},
            });
    }
    return figures;
}

const char* const kSingleStageFigures[] = {
    "CycleCOP",
    "CycleQ0",
    "CycleW",
    "CycleMassFlow",
    "CyclePower",
    "CycleQk",
    "CycleSuctionVolume",
    "CyclePressureRatio",
    "CycleDischargeT",
    "CycleX4",
};
const char* const kTwoStageFigures[] = {
    "CycleIntermediateP",
    "CycleIntermediateT",
    "CycleLowMassFlow",
    "CycleHighMassFlow",
    "CycleLowPower",
    "CycleHighPower",
    "CycleLowDischargeT",
    "CycleHighDischargeT",
    "CycleLowPressureRatio",
    "CycleHighPressureRatio",
};

// Points of a series as (x, y) pairs in stored order.
QList<QPointF> Points(const TChartSeries& series)
{
    QList<QPointF> points;
    for (int i = 0; i < series.Count(); ++i)
        points << QPointF(series.XValues().ValueAt(i), series.YValues().ValueAt(i));
    return points;
}

QPointF OnChart(double p, double h)
{
    return {h / 1000, p / 1e5};
}

int CountColour(const QImage& image, QRgb rgb)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
    return count;
}

} // namespace

class TstCycleWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<CycleWindow> window_;
    thermo::ModelKind model_ = thermo::ModelKind::Classic;
    // One entry per report: whether it carried a cycle.
    QList<bool> reports_;

    NumberEdit& Field(const char* name) const
    {
        auto* field = window_->findChild<NumberEdit*>(QString::fromLatin1(name));
        if (!field)
            qFatal("no field %s", name);
        return *field;
    }

    double Number(const char* name) const { return ParseNumber(Field(name).text()); }

    QCheckBox& TwoStage() const { return *window_->findChild<QCheckBox*>(u"CycleTwoStage"_s); }
    QString Message() const { return window_->findChild<QLabel*>(u"CycleMessage"_s)->text(); }

    // Replaces the field's text by typing the keys, the field focused.
    void Retype(const char* name, const QString& keys)
    {
        NumberEdit& field = Field(name);
        field.setFocus();
        field.selectAll();
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, keys);
    }

    void VerifyFiguresMatch(const cycle::CycleResult& expected)
    {
        for (const ExpectedFigure& figure : ExpectedFigures(expected)) {
            const double shown = Number(figure.field);
            QVERIFY2(std::abs(shown - figure.value) <= HalfLastDigit(figure.value, figure.digits),
                qPrintable(u"%1 shows %2, the cycle gives %3"_s
                               .arg(QString::fromLatin1(figure.field), Field(figure.field).text())
                               .arg(figure.value, 0, 'g', 17)));
        }
    }

private slots:
    void init()
    {
        model_ = thermo::ModelKind::Classic;
        reports_.clear();
        window_ = std::make_unique<CycleWindow>([this] { return model_; }, nullptr);
        window_->OnCycleChanged
            = [this](const cycle::CycleResult* r) { reports_ << (r != nullptr); };
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QApplication::setActiveWindow(window_.get());
    }

    void cleanup() { window_.reset(); }

    void defaults_showTheComputedCycle_data()
    {
        QTest::addColumn<thermo::ModelKind>("model");
        QTest::addColumn<int>("stages");
        QTest::newRow("classic, one stage") << thermo::ModelKind::Classic << 1;
        QTest::newRow("classic, two stages") << thermo::ModelKind::Classic << 2;
        QTest::newRow("reference, one stage") << thermo::ModelKind::Reference << 1;
        QTest::newRow("reference, two stages") << thermo::ModelKind::Reference << 2;
    }

    // The figures are the cycle computation's on the same inputs, and obey
    // the first and second law: Qk = Q0 + P, COP = Q0 / P below Carnot's
    // T0 / (Tk - T0); with an open flash intercooler the high stage carries
    // the flash vapour too, pm is sqrt(p0 pk) unless tm is given.
    void defaults_showTheComputedCycle()
    {
        QFETCH(thermo::ModelKind, model);
        QFETCH(int, stages);
        model_ = model;
        TwoStage().setChecked(stages == 2);
        window_->Recompute();

        const cycle::CycleResult expected
            = cycle::ComputeCycle(thermo::Model(model), DefaultInputs(stages));
        QVERIFY(window_->Result().has_value());
        QCOMPARE(window_->Result()->stages, stages);
        QVERIFY(Message().isEmpty());
        VerifyFiguresMatch(expected);

        const double q0 = Number("CycleQ0"), power = Number("CyclePower");
        QVERIFY(std::abs(Number("CycleQk") - (q0 + power)) < 1e-3 * Number("CycleQk"));
        QVERIFY(std::abs(Number("CycleCOP") - q0 / power) < 1e-3 * Number("CycleCOP"));
        QVERIFY(Number("CycleCOP") < 263.15 / (308.15 - 263.15));
        QVERIFY(Number("CycleX4") > 0 && Number("CycleX4") < 1);
        if (stages == 2) {
            QVERIFY(Number("CycleHighMassFlow") > Number("CycleLowMassFlow"));
            QVERIFY(std::abs(Number("CycleLowPower") + Number("CycleHighPower") - power)
                < 1e-3 * power);
            const double pm
                = std::sqrt(expected.evaporation_pressure * expected.condensation_pressure) / 1e5;
            QVERIFY(std::abs(Number("CycleIntermediateP") - pm) < 1e-4 * pm);
        }
        QVERIFY(!reports_.isEmpty() && reports_.last());
    }

    void badInput_noFiguresAndTheMessage_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("twoStages");
        QTest::addColumn<bool>("red");
        QTest::newRow("efficiency above 1") << u"CycleEfficiency"_s << u"1.5"_s << false << true;
        QTest::newRow("efficiency 0") << u"CycleEfficiency"_s << u"0"_s << false << true;
        QTest::newRow("capacity 0") << u"CycleCapacity"_s << u"0"_s << false << true;
        QTest::newRow("t0 below the saturation range") << u"CycleT0"_s << u"-80"_s << false << true;
        QTest::newRow("tk above the critical point") << u"CycleTk"_s << u"140"_s << false << true;
        QTest::newRow("tm outside t0 to tk") << u"CycleTm"_s << u"40"_s << true << true;
        QTest::newRow("t0 above tk: no field wrong alone")
            << u"CycleT0"_s << u"40"_s << false << false;
        QTest::newRow("subcooling down to t0") << u"CycleSubcooling"_s << u"45"_s << false << false;
        QTest::newRow("empty capacity: white") << u"CycleCapacity"_s << QString() << false << false;
        QTest::newRow("lone minus in t0: white") << u"CycleT0"_s << u"-"_s << false << false;
    }

    // Typing a bad value empties every figure, reports no cycle and says
    // why; the field is red where its own value is wrong. Typing the old
    // value back restores the cycle.
    void badInput_noFiguresAndTheMessage()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(bool, twoStages);
        QFETCH(bool, red);
        TwoStage().setChecked(twoStages);
        const QByteArray name = field.toLatin1();
        const QString before = Field(name.constData()).text();

        Retype(name.constData(), keys);
        QCOMPARE(Field(name.constData()).IsRed(), red);
        QVERIFY(!window_->Result().has_value());
        QVERIFY(!Message().isEmpty());
        for (const char* figure : kSingleStageFigures)
            QVERIFY2(Field(figure).text().isEmpty(), figure);
        for (const char* figure : kTwoStageFigures)
            QVERIFY2(Field(figure).text().isEmpty(), figure);
        QVERIFY(!window_->findChild<QPushButton*>(u"CycleCopy"_s)->isEnabled());
        QCOMPARE(reports_.last(), false);

        Retype(name.constData(), before);
        QVERIFY(!Field(name.constData()).IsRed());
        QVERIFY(window_->Result().has_value());
        QVERIFY(Message().isEmpty());
        QCOMPARE(reports_.last(), true);
    }

    void unreadableText_isRed()
    {
        Field("CycleSuperheat").setText(u"5x"_s);
        QVERIFY(Field("CycleSuperheat").IsRed());
        QVERIFY(Message().contains(u"5x"_s));
        QVERIFY(Field("CycleCOP").text().isEmpty());
    }

    void extremeInput_finiteFiguresOrAMessage_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("twoStages");
        QTest::newRow("tiny efficiency") << u"CycleEfficiency"_s << u"1e-300"_s << false;
        QTest::newRow("huge capacity") << u"CycleCapacity"_s << u"1e300"_s << true;
        QTest::newRow("tiny capacity") << u"CycleCapacity"_s << u"1e-300"_s << false;
        QTest::newRow("huge superheat") << u"CycleSuperheat"_s << u"1e300"_s << false;
        QTest::newRow("huge subcooling") << u"CycleSubcooling"_s << u"1e300"_s << true;
        QTest::newRow("t0 of -1e300") << u"CycleT0"_s << u"-1e300"_s << false;
        QTest::newRow("tm a hair above t0") << u"CycleTm"_s << u"-9d9999999"_s << true;
        QTest::newRow("too large for a double") << u"CycleTk"_s << u"1e400"_s << false;
    }

    // Whatever is entered, the window shows either a cycle whose every
    // figure reads as a finite number, or no figure and a message.
    void extremeInput_finiteFiguresOrAMessage()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, twoStages);
        TwoStage().setChecked(twoStages);
        Field(field.toLatin1().constData()).setText(text.replace(u'd', DecimalSeparator()));

        QCOMPARE(Message().isEmpty(), window_->Result().has_value());
        for (const char* figure : kSingleStageFigures) {
            const QString shown = Field(figure).text();
            if (!window_->Result()) {
                QVERIFY2(shown.isEmpty(), figure);
                continue;
            }
            const std::optional<double> value = TryParseNumber(shown);
            QVERIFY2(value && std::isfinite(*value), qPrintable(shown));
        }
    }

    void twoStageSwitch_showsTheTwoStageFields()
    {
        const auto shown
            = [this](const char* name) { return Field(name).isVisibleTo(window_.get()); };
        for (const char* figure : kTwoStageFigures)
            QVERIFY2(!shown(figure), figure);
        QVERIFY(!Field("CycleTm").isEnabled());

        TwoStage().click();
        QCOMPARE(window_->Result()->stages, 2);
        QVERIFY(Field("CycleTm").isEnabled());
        for (const char* figure : kTwoStageFigures) {
            QVERIFY2(shown(figure), figure);
            QVERIFY2(!Field(figure).text().isEmpty(), figure);
        }

        Retype("CycleTm", u"5"_s);
        QCOMPARE(Number("CycleIntermediateT"), 5.0);
        QVERIFY(std::abs(window_->Result()->intermediate_temperature.value() - 278.15) < 1e-9);

        TwoStage().click();
        QCOMPARE(window_->Result()->stages, 1);
        for (const char* figure : kTwoStageFigures)
            QVERIFY2(!shown(figure), figure);
    }

    void copy_givesTheFiguresAsATable_data()
    {
        QTest::addColumn<bool>("twoStages");
        QTest::newRow("one stage") << false;
        QTest::newRow("two stages") << true;
    }

    // Every shown figure is a row "label, value, unit": the label is the
    // field's label without its unit, the value reads back (locale
    // separator) as the field's number. The HTML form has the same rows.
    void copy_givesTheFiguresAsATable()
    {
        QFETCH(bool, twoStages);
        TwoStage().setChecked(twoStages);
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(window_->findChild<QPushButton*>(u"CycleCopy"_s), Qt::LeftButton);

        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasText() && data->hasHtml());
        const QStringList lines = data->text().split(u'\n', Qt::SkipEmptyParts);
        int shownFigures = 0;
        for (NumberEdit* field : window_->findChildren<NumberEdit*>())
            shownFigures += field->isReadOnly() && !field->text().isEmpty() ? 1 : 0;
        QCOMPARE(lines.size(), shownFigures);
        QCOMPARE(data->html().count(u"<tr>"_s), shownFigures);

        const QChar other = DecimalSeparator() == u',' ? u'.' : u',';
        for (const QString& line : lines) {
            const QStringList cells = line.split(u'\t');
            QCOMPARE(cells.size(), 3);
            QVERIFY2(!cells[1].contains(other), qPrintable(line));
            const double value = ParseNumber(cells[1]);
            const QString unit = cells[2].isEmpty() ? QString() : u" ["_s + cells[2] + u']';
            QLabel* label = nullptr;
            for (QLabel* candidate : window_->findChildren<QLabel*>())
                if (candidate->text() == cells[0] + unit)
                    label = candidate;
            QVERIFY2(label && label->buddy(), qPrintable(line));
            QCOMPARE(value, ParseNumber(static_cast<NumberEdit*>(label->buddy())->text()));
            QVERIFY(data->html().contains(cells[0].toHtmlEscaped()));
        }
    }

    void closing_reportsNoCycle()
    {
        QVERIFY(!reports_.isEmpty() && reports_.last());
        window_->close();
        QCOMPARE(reports_.last(), false);
        window_->Recompute();
        QCOMPARE(reports_.last(), false);
        QVERIFY(window_->Result().has_value());
        window_->show();
        QCOMPARE(reports_.last(), true);
    }

    void series_drawTheStatesAndTheCompressionPaths_data()
    {
        QTest::addColumn<int>("stages");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("one stage") << 1 << QStringList {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
        QTest::newRow("two stages")
            << 2 << QStringList {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s};
    }

    // The states carry their numbers in the cycle's order; the line starts
    // and ends at state 1, holds each compressor's path in a row and every
    // state in order, and runs between them along isobars (equal p) and
    // throttlings (equal h).
    void series_drawTheStatesAndTheCompressionPaths()
    {
        QFETCH(int, stages);
        QFETCH(QStringList, numbers);
        const cycle::CycleResult result
            = cycle::ComputeCycle(thermo::Model(thermo::ModelKind::Classic), DefaultInputs(stages));
        TChart chart;
        CycleSeries series(chart);
        series.Show(result);
        series.Show(result);

        QStringList labels;
        for (int i = 0; i < series.States().Count(); ++i)
            labels << series.States().PointLabel(i);
        QCOMPARE(labels, numbers);
        QList<QPointF> states;
        for (const QString& number : numbers) {
            const cycle::CycleState& state = result.State(number.toStdString());
            states << OnChart(state.p, state.h);
        }
        QCOMPARE(Points(series.States()), states);

        const QList<QPointF> line = Points(series.Line());
        QCOMPARE(line.first(), states.first());
        QCOMPARE(line.last(), states.first());
        qsizetype from = 0;
        for (const QPointF& state : states) {
            from = line.indexOf(state, from);
            QVERIFY2(from >= 0, "a state missing or out of order");
        }
        QList<QPointF> compression;
        for (const cycle::Compressor& compressor : result.compressors) {
            QList<QPointF> path;
            for (const cycle::PathPoint& point : compressor.path)
                path << OnChart(point.p, point.h);
            const qsizetype start = line.indexOf(path.first());
            QVERIFY(start >= 0);
            QCOMPARE(line.mid(start, path.size()), path);
            compression << path.mid(1);
        }
        for (qsizetype i = 1; i < line.size(); ++i) {
            const bool straight = line[i].x() == line[i - 1].x() || line[i].y() == line[i - 1].y();
            QVERIFY2(straight || compression.contains(line[i]), qPrintable(QString::number(i)));
        }

        series.Clear();
        QCOMPARE(series.Line().Count(), 0);
        QCOMPARE(series.States().Count(), 0);
        QCOMPARE(chart.SeriesCount(), 2);
    }

    // The cycle's colour is its own: none of the bare chart's pixels has it
    // until the cycle is shown, and none after it is cleared.
    void series_cycleColourInTheRenderedChart()
    {
        const cycle::CycleResult result
            = cycle::ComputeCycle(thermo::Model(thermo::ModelKind::Classic), DefaultInputs(1));
        TChart chart;
        chart.SetColor(clWhite);
        chart.SetView3D(false);
        chart.Legend().SetVisible(false);
        chart.LeftAxis()->SetLogarithmic(true);
        chart.resize(600, 400);
        CycleSeries series(chart);
        const QRgb colour = ToQColor(series.Line().SeriesColor()).rgb() & 0xFFFFFF;
        const auto render = [&chart] { return chart.RenderToBitmap(clWhite, chart.ExportRect()); };

        QCOMPARE(CountColour(render(), colour), 0);
        series.Show(result);
        // The line is 2 px wide over hundreds of pixels of isobars alone.
        QVERIFY(CountColour(render(), colour) > 400);
        series.Clear();
        QCOMPARE(CountColour(render(), colour), 0);
    }
};

QTEST_MAIN_WRAPPER(TstCycleWindow, QTEST_QAPP_SETUP(TApplication))
#include "tst_cycle_window.moc"
