// The diagram's curves computed on a second thread at start-up: the window
// that takes them holds the very points it would have computed itself, on
// either model, and curves started for another model are dropped.
#include "form_under_test.h"

#include "diagram/reference_diagram.h"
#include "ui/app_settings.h"
#include "ui/application.h"
#include "ui/diagram_prefetch.h"

#include <bit>

using namespace form_test;
using thermo::ModelKind;

Q_DECLARE_METATYPE(ModelKind)

namespace {

// The marks of the seventeen diagram series of a window made on the model
// stored in the settings.
QList<QStringList> DiagramMarksOfNewWindow()
{
    TForm1 form;
    QList<const TChartSeries*> series;
    for (std::string_view name : kDiagramCurveNames)
        series << DiagramSeries(form, name);
    return MarksOf(series);
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](double u, double v) { return std::bit_cast<quint64>(u) == std::bit_cast<quint64>(v); });
}

} // namespace

class TstDiagramPrefetch : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FormUnderTest::ForgetSettings();
        TakeDiagramPrefetch(ModelKind::Classic);
    }

    void cleanup() { FormUnderTest::ForgetSettings(); }

    void secondThreadComputesTheSameBits_data()
    {
        QTest::addColumn<ModelKind>("kind");
        QTest::newRow("classic") << ModelKind::Classic;
        QTest::newRow("reference") << ModelKind::Reference;
    }

    void secondThreadComputesTheSameBits()
    {
        QFETCH(ModelKind, kind);
        StartDiagramPrefetch(kind);
        const std::vector<DiagramCurve> here = DiagramCurves(kind);
        const std::optional<PrefetchedDiagram> there = TakeDiagramPrefetch(kind);
        QVERIFY(there.has_value());
        QVERIFY(!there->failure);
        QCOMPARE(there->curves.size(), here.size());
        for (std::size_t i = 0; i < here.size(); ++i) {
            QCOMPARE(there->curves[i].name, here[i].name);
            QVERIFY(!here[i].x.empty());
            QVERIFY(SameBits(there->curves[i].x, here[i].x));
            QVERIFY(SameBits(there->curves[i].y, here[i].y));
        }
        QVERIFY(!TakeDiagramPrefetch(kind).has_value());
    }

    void windowTakesCurvesOfItsModel_data()
    {
        QTest::addColumn<ModelKind>("stored");
        QTest::addColumn<ModelKind>("started");
        QTest::newRow("classic, started for classic") << ModelKind::Classic << ModelKind::Classic;
        QTest::newRow("reference, started for reference")
            << ModelKind::Reference << ModelKind::Reference;
        QTest::newRow("classic, started for reference")
            << ModelKind::Classic << ModelKind::Reference;
        QTest::newRow("reference, started for classic")
            << ModelKind::Reference << ModelKind::Classic;
    }

    void windowTakesCurvesOfItsModel()
    {
        QFETCH(ModelKind, stored);
        QFETCH(ModelKind, started);
        StoreModel(stored);
        const QList<QStringList> computed = DiagramMarksOfNewWindow();
        QVERIFY(!computed.front().isEmpty());

        StartDiagramPrefetch(started);
        QCOMPARE(DiagramMarksOfNewWindow(), computed);
        // Taken by the window, or dropped by it when started for the other
        // model: nothing is left either way.
        QVERIFY(!TakeDiagramPrefetch(started).has_value());
    }

    void laterStartReplacesAnEarlierOne()
    {
        StartDiagramPrefetch(ModelKind::Reference);
        StartDiagramPrefetch(ModelKind::Classic);
        QVERIFY(!TakeDiagramPrefetch(ModelKind::Reference).has_value());
        StartDiagramPrefetch(ModelKind::Reference);
        StartDiagramPrefetch(ModelKind::Classic);
        QVERIFY(TakeDiagramPrefetch(ModelKind::Classic).has_value());
    }
};

QTEST_MAIN_WRAPPER(TstDiagramPrefetch, QTEST_QAPP_SETUP(TApplication))
#include "tst_diagram_prefetch.moc"
