// Reading states off the chart: the crosshair and the ChartReadout box follow
// the pointer over the plot area on either model and in both axis modes, and
// a left click enters the state under the pointer as if typed.
#include "form_under_test.h"

#include "chart/chart_axis.h"
#include "cycle/state_solver.h"
#include "model/units.h"
#include "ui/application.h"
#include "ui/chart_readout.h"
#include "ui/parse_number.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

using thermo::ModelKind;

struct Target {
    double p; // bar
    double h; // kJ/kg
};

// The value on the box's line that starts with name, or nothing.
std::optional<double> Shown(const QString& text, const QString& name)
{
    for (const QString& line : text.split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() >= 2 && words[0] == name)
            return TryParseNumber(words[1]);
    }
    return std::nullopt;
}

std::optional<double> Celsius(ModelKind kind, double p, double h)
{
    try {
        return cycle::StateAtPH(thermo::Model(kind), p * kPascalPerBar, h * 1000).T - kKelvinOffset;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

Q_DECLARE_METATYPE(ModelKind)

class TstChartReadout : public FormTestCase {
    Q_OBJECT

    TChart& Chart() { return *under_->form->Chart1; }

    QLabel& Box() { return *Chart().findChild<QLabel*>(u"ChartReadout"_s); }

    void Prepare(ModelKind kind, bool logarithmic)
    {
        under_->form->SetActiveModel(kind);
        under_->form->CheckBox1->setChecked(logarithmic);
        Chart().repaint();
        QCoreApplication::processEvents();
    }

    QPoint PixelOf(const Target& target)
    {
        return {Chart().BottomAxis()->ValueToPixel(target.h),
            Chart().LeftAxis()->ValueToPixel(target.p)};
    }

    void Move(QPoint position)
    {
        QMouseEvent move(QEvent::MouseMove, position, Chart().mapToGlobal(position), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Chart(), &move);
    }

    void Click(QPoint position)
    {
        QMouseEvent press(QEvent::MouseButtonPress, position, Chart().mapToGlobal(position),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Chart(), &press);
    }

    static void AddRows()
    {
        QTest::addColumn<ModelKind>("kind");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("hasState");
        const struct {
            const char* name;
            ModelKind kind;
            double p, h;
            bool hasState;
        } rows[] = {
            {"classic vapour", ModelKind::Classic, 3, 1550, true},
            {"classic dome", ModelKind::Classic, 5, 800, true},
            {"classic liquid", ModelKind::Classic, 30, 100, false},
            {"reference vapour", ModelKind::Reference, 3, 1550, true},
            {"reference dome", ModelKind::Reference, 5, 800, true},
            {"reference liquid", ModelKind::Reference, 30, 100, true},
            {"reference supercritical", ModelKind::Reference, 90, 1800, true},
        };
        for (const auto& row : rows)
            for (bool logarithmic : {true, false})
                QTest::newRow(qPrintable(
                    QString::fromLatin1(row.name) + (logarithmic ? u", Ln"_s : u", linear"_s)))
                    << row.kind << logarithmic << row.p << row.h << row.hasState;
    }

private slots:
    void readoutFollowsThePointer_data() { AddRows(); }

    // p and h within half a pixel's worth of the axis scale; t within what
    // half a pixel either way changes it.
    void readoutFollowsThePointer()
    {
        QFETCH(ModelKind, kind);
        QFETCH(bool, logarithmic);
        QFETCH(double, p);
        QFETCH(double, h);
        QFETCH(bool, hasState);
        Prepare(kind, logarithmic);
        const QPoint pixel = PixelOf({p, h});
        const int renders = Chart().RenderCount();
        Move(pixel);
        QVERIFY(Box().isVisible());
        QCOMPARE(Box().parentWidget(), &Chart());

        const TChartAxis& bottom = *Chart().BottomAxis();
        const TChartAxis& left = *Chart().LeftAxis();
        const double hStep
            = std::abs(bottom.PixelToValue(pixel.x() + 1) - bottom.PixelToValue(pixel.x()));
        const double pLow = left.PixelToValue(pixel.y() + 1);
        const double pHigh = left.PixelToValue(pixel.y() - 1);
        const QString text = Box().text();
        const std::optional<double> shownP = Shown(text, u"p"_s);
        const std::optional<double> shownH = Shown(text, u"h"_s);
        QVERIFY2(shownP && shownH, qPrintable(text));
        QVERIFY2(std::abs(*shownH - h) <= hStep / 2 + std::abs(h) * 1e-4, qPrintable(text));
        QVERIFY2(*shownP >= (p + pLow) / 2 * (1 - 1e-4) && *shownP <= (p + pHigh) / 2 * (1 + 1e-4),
            qPrintable(text));

        const std::optional<double> shownT = Shown(text, u"t"_s);
        QCOMPARE(shownT.has_value(), hasState);
        if (hasState) {
            double lowest = 1e9, highest = -1e9;
            for (double pp : {(p + pLow) / 2, (p + pHigh) / 2})
                for (double hh : {h - hStep / 2, h + hStep / 2})
                    if (const std::optional<double> t = Celsius(kind, pp, hh)) {
                        lowest = std::min(lowest, *t);
                        highest = std::max(highest, *t);
                    }
            QVERIFY2(*shownT >= lowest - 0.05 && *shownT <= highest + 0.05, qPrintable(text));
        }
        QCOMPARE(Chart().RenderCount(), renders);
    }

    void readoutHidesOffThePlot()
    {
        Prepare(ModelKind::Classic, true);
        Move(PixelOf({3, 1550}));
        QVERIFY(Box().isVisible());
        Move(QPoint(2, 2));
        QVERIFY(!Box().isVisible());
        Move(PixelOf({3, 1550}));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&Chart(), &leave);
        QVERIFY(!Box().isVisible());
    }

    // A vapour state goes into the vapour group, a state in the dome into the
    // saturation pressure; anywhere else nothing changes.
    void clickEntersTheState_data()
    {
        QTest::addColumn<ModelKind>("kind");
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("h");
        QTest::addColumn<int>("group");
        QTest::newRow("classic vapour") << ModelKind::Classic << 3.0 << 1550.0 << 7;
        QTest::newRow("classic dome") << ModelKind::Classic << 5.0 << 800.0 << 1;
        QTest::newRow("classic liquid") << ModelKind::Classic << 30.0 << 100.0 << 0;
        QTest::newRow("reference vapour") << ModelKind::Reference << 3.0 << 1550.0 << 7;
        QTest::newRow("reference dome") << ModelKind::Reference << 5.0 << 800.0 << 1;
        QTest::newRow("reference liquid") << ModelKind::Reference << 30.0 << 100.0 << 0;
    }

    void clickEntersTheState()
    {
        QFETCH(ModelKind, kind);
        QFETCH(double, p);
        QFETCH(double, h);
        QFETCH(int, group);
        Prepare(kind, true);
        under_->Type(under_->Field(8), u"20"_s);
        const QStringList before = FieldTexts(*under_, std::array {1, 2, 7, 8});
        const QPoint pixel = PixelOf({p, h});
        const std::optional<ChartPoint> point = under_->form->ChartReadout1->PointAt(pixel);
        QVERIFY(point);
        Click(pixel);
        if (group == 0) {
            QCOMPARE(FieldTexts(*under_, std::array {1, 2, 7, 8}), before);
            return;
        }
        QVERIFY(under_->errors.isEmpty());
        if (group == 7) {
            QVERIFY(std::abs(ParseNumber(under_->Field(7).text()) - point->p) <= point->p * 1e-4);
            QVERIFY(
                std::abs(ParseNumber(under_->Field(8).text()) - (point->state->T - kKelvinOffset))
                <= 0.05);
            QCOMPARE(under_->Field(7).Color(), QColor(255, 255, 255));
            QCOMPARE(under_->Field(8).Color(), QColor(255, 255, 255));
            QVERIFY(!under_->Field(9).text().isEmpty());
        } else {
            QVERIFY(std::abs(ParseNumber(under_->Field(1).text()) - point->p) <= point->p * 1e-3);
            QVERIFY(!under_->Field(2).text().isEmpty());
            QVERIFY(!under_->Field(3).text().isEmpty());
        }
    }
};

QTEST_MAIN_WRAPPER(TstChartReadout, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_chart_readout.moc"
