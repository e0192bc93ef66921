// The diagram's chart configured on a bare chart: chart and axis settings,
// the 26 series in order with their styles, and the diagram's points as the
// series keep them.
#include "diagram/diagram_points.h"
#include "diagram/series_set.h"

#include "chart/chart_axis.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr TColor kGrey = RGBColor(128, 128, 128);
constexpr TColor kViolet = 16711808; // RGB (128, 0, 255)

// A column left unchecked in a row of the series table.
constexpr int kAny = -1000;

} // namespace

class TstSeriesSet : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        chart_ = std::make_unique<TChart>();
        set_ = ConfigureDiagramChart(*chart_);
    }

    void cleanup() { chart_.reset(); }

    void chartSettings()
    {
        QCOMPARE(chart_->Color(), clWhite);
        QCOMPARE(chart_->Title().Text(), QStringList {u"R717 Аммиак"_s});
        const TChartFont& font = chart_->Title().Font();
        QCOMPARE(font.Name(), u"Arial"_s);
        QCOMPARE(font.Height(), -16);
        QCOMPARE(font.Style(), unsigned(fsBold));
        QCOMPARE(font.Color(), clBlack);
        QVERIFY(!chart_->Legend().Visible());
        QVERIFY(!chart_->View3D());
        QVERIFY(!chart_->AllowZoom());
        QCOMPARE(chart_->AllowPanning(), pmNone);
        QCOMPARE(chart_->BackWall().Brush().Color(), clWhite);
        QCOMPARE(chart_->BackWall().Brush().Style(), bsClear);
    }

    void axes_data()
    {
        QTest::addColumn<int>("axis"); // index in the chart's axis list
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("labelStyle");
        QTest::newRow("bottom") << 0 << false << u"Энтальпия [kJ/kg]"_s << int(talValue);
        QTest::newRow("left") << 2 << true << u"Давление [Bar]abs"_s << int(talAuto);
        QTest::newRow("right") << 3 << true << QString() << int(talAuto);
    }

    void axes()
    {
        QFETCH(int, axis);
        QFETCH(bool, logarithmic);
        QFETCH(QString, title);
        QFETCH(int, labelStyle);
        const TCustomChartAxis& a = *chart_->AxisList().at(static_cast<std::size_t>(axis));
        QCOMPARE(a.Logarithmic(), logarithmic);
        QCOMPARE(a.StartPosition(), 1.0);
        QCOMPARE(a.EndPosition(), 99.0);
        QCOMPARE(a.PositionPercent(), -1.0);
        QCOMPARE(a.Title().Caption(), title);
        QCOMPARE(int(a.LabelStyle()), labelStyle);
    }

    // Line series: colour and width; their pointer and marks are hidden.
    // Point series: pointer shown or not and its outline; marks shown or
    // not, style A (white box, Arial 11 px bold blue), frame, arrow.
    void series_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("line");
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("pointerVisible");
        QTest::addColumn<TColor>("outline");
        QTest::addColumn<bool>("marksVisible");
        QTest::addColumn<bool>("styleA");
        QTest::addColumn<TColor>("frame");
        QTest::addColumn<bool>("frameVisible");
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<int>("arrowLength");

        const auto line = [](const char* name, int index, TColor colour, int width) {
            QTest::newRow(name) << index << true << colour << width << false << TColor(kAny)
                                << false << false << TColor(kAny) << false << false << 8;
        };
        const auto point = [](const char* name, int index, bool pointer, TColor outline, bool marks,
                               bool styleA, TColor frame, bool arrow, int length) {
            QTest::newRow(name) << index << false << clFuchsia << kAny << pointer << outline
                                << marks << styleA << frame << styleA << arrow << length;
        };
        line("bubble", 0, clBlack, 2);
        line("dew_1", 1, clBlack, 2);
        line("dew_2", 2, clBlack, 2);
        line("T_0", 3, kGrey, 1);
        line("T_100", 4, kGrey, 1);
        line("T_200", 5, kGrey, 1);
        line("T_m20", 6, kGrey, 1);
        line("T_m40", 7, kGrey, 1);
        line("T_80", 8, kGrey, 1);
        line("T_120", 9, kGrey, 1);
        line("T_220", 10, kGrey, 1);
        line("T_20", 11, kGrey, 1);
        line("T_160", 12, kGrey, 1);
        line("T_180", 13, kGrey, 1);
        line("T_60", 14, kGrey, 1);
        line("T_40", 15, kGrey, 1);
        line("T_140", 16, kGrey, 1);
        line("Series3", 17, clFuchsia, 1);
        line("Series4", 18, clFuchsia, 1);
        point("Series1", 19, true, clFuchsia, false, false, clFuchsia, false, 15);
        point("Series2", 20, true, kViolet, true, true, kViolet, false, 15);
        point("Series5", 21, false, clFuchsia, true, true, clFuchsia, false, -35);
        point("Series6", 22, false, clFuchsia, true, true, clFuchsia, false, 0);
        point("Series7", 23, false, kViolet, true, true, kViolet, true, 0);
        point("Series8", 24, false, clFuchsia, true, true, kViolet, false, -35);
        line("Series9", 25, kViolet, 1);
    }

    void series()
    {
        QFETCH(int, index);
        QFETCH(bool, line);
        QFETCH(TColor, colour);
        QFETCH(int, width);
        QFETCH(bool, pointerVisible);
        QFETCH(TColor, outline);
        QFETCH(bool, marksVisible);
        QFETCH(bool, styleA);
        QFETCH(TColor, frame);
        QFETCH(bool, frameVisible);
        QFETCH(bool, arrow);
        QFETCH(int, arrowLength);
        const QByteArray name = QTest::currentDataTag();

        QCOMPARE(chart_->SeriesCount(), 26);
        TChartSeries* listed = chart_->Series(index);
        QCOMPARE(listed->Name(), QString::fromLatin1(name));
        QCOMPARE(DiagramSeries(set_, name.toStdString()), listed);
        QCOMPARE(listed->ParentChart(), chart_.get());
        QCOMPARE(listed->SeriesColor(), colour);
        QCOMPARE(listed->Count(), 0);

        auto* series = dynamic_cast<TCustomSeries*>(listed);
        QVERIFY(series);
        QCOMPARE(dynamic_cast<TLineSeries*>(series) != nullptr, line);
        QCOMPARE(dynamic_cast<TPointSeries*>(series) != nullptr, !line);
        QCOMPARE(series->DrawsLine(), line);
        if (line)
            QCOMPARE(series->LinePen().Width(), width);

        TSeriesPointer& pointer = series->Pointer();
        QCOMPARE(pointer.Visible(), pointerVisible);
        QCOMPARE(pointer.Style(), line ? psRectangle : psCircle);
        QCOMPARE(pointer.HorizSize(), 4);
        QCOMPARE(pointer.VertSize(), 4);
        QVERIFY(pointer.InflateMargins());
        if (!line) {
            QCOMPARE(pointer.Pen().Color(), outline);
            QCOMPARE(pointer.Pen().Width(), 3);
            QCOMPARE(pointer.Brush().Color(), clWhite);
        }

        TSeriesMarks& marks = series->Marks();
        QCOMPARE(marks.Visible(), marksVisible);
        QCOMPARE(marks.Style(), smsLabel);
        QCOMPARE(marks.ArrowLength(), arrowLength);
        if (!line) {
            QCOMPARE(marks.Frame().Visible(), frameVisible);
            QCOMPARE(marks.Arrow().Visible(), arrow);
            if (frameVisible)
                QCOMPARE(marks.Frame().Color(), frame);
            // Series1's hidden marks would be plain fuchsia boxes.
            QCOMPARE(marks.BackColor(), styleA ? clWhite : clFuchsia);
        }
        if (styleA) {
            QCOMPARE(marks.Font().Name(), u"Arial"_s);
            QCOMPARE(marks.Font().Height(), -11);
            QCOMPARE(marks.Font().Style(), unsigned(fsBold));
            QCOMPARE(marks.Font().Color(), clBlue);
        }

        for (TChartValueList* list : {&series->XValues(), &series->YValues()}) {
            QCOMPARE(list->Multiplier(), 1.0);
            QVERIFY(!list->DateTime());
        }
        QCOMPARE(series->XValues().Name(), u"X"_s);
        QCOMPARE(series->XValues().Order(), loAscending);
        QCOMPARE(series->YValues().Name(), u"Y"_s);
        QCOMPARE(series->YValues().Order(), loNone);
    }

    void lookupOfAnUnknownNameFindsNothing()
    {
        QCOMPARE(DiagramSeries(set_, "Series10"), nullptr);
        QCOMPARE(DiagramSeries(set_, ""), nullptr);
        QCOMPARE(DiagramSeries(set_, "BUBBLE"), nullptr);
    }

    // Added to their series, the diagram's points are kept in ascending
    // enthalpy, each curve as it was built (dew_2, built with falling
    // enthalpy, the other way round), so no series zigzags.
    void diagramPointsKeepTheirOrderInTheSeries()
    {
        const std::vector<DiagramCurve> curves = DiagramCurves();
        for (const DiagramCurve& curve : curves) {
            TCustomSeries* series = DiagramSeries(set_, curve.name);
            QVERIFY(series);
            for (std::size_t i = 0; i < curve.x.size(); ++i)
                series->AddPoint(curve.x[i], curve.y[i], QString(), clDefault);
        }
        for (const DiagramCurve& curve : curves) {
            const TCustomSeries& series = *DiagramSeries(set_, curve.name);
            const int n = series.Count();
            QCOMPARE(std::size_t(n), curve.x.size());
            const bool reversed = curve.name == "dew_2";
            for (int i = 0; i < n; ++i) {
                const std::size_t built = std::size_t(reversed ? n - 1 - i : i);
                QCOMPARE(series.PointX(i), curve.x[built]);
                QCOMPARE(series.PointY(i), curve.y[built]);
                if (i > 0)
                    QVERIFY(series.PointX(i) > series.PointX(i - 1));
            }
        }
    }

private:
    std::unique_ptr<TChart> chart_;
    DiagramSeriesSet set_;
};

QTEST_MAIN(TstSeriesSet)
#include "tst_series_set.moc"
