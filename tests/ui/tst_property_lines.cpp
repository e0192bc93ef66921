// The "Вид" menu's lines of constant entropy, volume and quality: drawn and
// labelled on either model and in both axis modes, labels apart from each
// other and inside the plot, remembered between runs, and the chart with
// every family off exactly as without them.
#include "form_under_test.h"

#include "chart/chart_axis.h"
#include "ui/application.h"
#include "ui/property_line_series.h"

#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QSettings>

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

using thermo::ModelKind;

} // namespace

Q_DECLARE_METATYPE(ModelKind)

class TstPropertyLines : public FormTestCase {
    Q_OBJECT

    QAction* Item(int family)
    {
        TForm1& form = *under_->form;
        return family == 0 ? form.Isentropes1 : family == 1 ? form.Isochores1 : form.QualityLines1;
    }

private slots:
    void menuItems()
    {
        TForm1& form = *under_->form;
        QCOMPARE(form.View1->title(), u"Вид"_s);
        QCOMPARE(form.Isentropes1->text(), u"Изоэнтропы"_s);
        QCOMPARE(form.Isochores1->text(), u"Изохоры"_s);
        QCOMPARE(form.QualityLines1->text(), u"Линии степени сухости"_s);
        for (int family = 0; family < 3; ++family) {
            QVERIFY(Item(family)->isCheckable());
            QVERIFY(!Item(family)->isChecked());
        }
    }

    void familyDrawnAndLabelled_data()
    {
        QTest::addColumn<ModelKind>("kind");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QRgb>("colour");
        const struct {
            int family;
            const char* quantity;
            QRgb colour;
        } families[]
            = {{0, "s", qRgb(0, 140, 60)}, {1, "v", qRgb(170, 90, 0)}, {2, "x", qRgb(30, 80, 220)}};
        for (ModelKind kind : {ModelKind::Classic, ModelKind::Reference})
            for (const auto& f : families)
                for (bool logarithmic : {true, false})
                    QTest::newRow(qPrintable(u"%1 %2 %3"_s.arg(
                        kind == ModelKind::Classic ? u"classic"_s : u"reference"_s,
                        QString::fromLatin1(f.quantity), logarithmic ? u"Ln"_s : u"linear"_s)))
                        << kind << f.family << logarithmic << QString::fromLatin1(f.quantity)
                        << f.colour;
    }

    // The family's colour appears on the chart; every line with a label
    // carries "quantity=value", the labels lie inside the plot area and
    // their boxes do not overlap.
    void familyDrawnAndLabelled()
    {
        QFETCH(ModelKind, kind);
        QFETCH(int, family);
        QFETCH(bool, logarithmic);
        QFETCH(QString, quantity);
        QFETCH(QRgb, colour);
        TForm1& form = *under_->form;
        form.SetActiveModel(kind);
        form.CheckBox1->setChecked(logarithmic);
        QCOMPARE(CountColour(ChartImage(form), colour), 0);
        Item(family)->trigger();
        QVERIFY(CountColour(ChartImage(form), colour) > 200);

        const TChartSeries* labels = form.Chart1->FindSeries(u"labels_"_s + quantity);
        QVERIFY(labels);
        QVERIFY(labels->Count() >= 4);
        QFont font(u"Arial"_s);
        font.setPixelSize(10);
        font.setBold(true);
        const QFontMetrics metrics(font);
        const TRect& plot = form.Chart1->ChartRect();
        QList<QRect> boxes;
        for (int i = 0; i < labels->Count(); ++i) {
            QVERIFY(labels->PointLabel(i).startsWith(quantity + u'='));
            const int x = form.Chart1->BottomAxis()->ValueToPixel(labels->XValues().ValueAt(i));
            const int y = form.Chart1->LeftAxis()->ValueToPixel(labels->YValues().ValueAt(i));
            QVERIFY(x > plot.Left && x < plot.Right && y > plot.Top && y < plot.Bottom);
            const int width = metrics.horizontalAdvance(labels->PointLabel(i));
            const QRect box(x - width / 2, y - metrics.height() / 2, width, metrics.height());
            for (const QRect& other : boxes)
                QVERIFY2(!other.intersects(box), qPrintable(labels->PointLabel(i)));
            boxes << box;
        }
    }

    // On and off again, with states marked: the chart is the same to the
    // pixel, its series list too.
    void allOffLeavesTheChartAsItWas()
    {
        TForm1& form = *under_->form;
        under_->Type(under_->Field(2), u"20"_s);
        under_->Type(under_->Field(7), u"1"_s);
        under_->Type(under_->Field(8), u"20"_s);
        const int series = form.Chart1->SeriesCount();
        const QImage before = ChartImage(form);
        for (int family = 0; family < 3; ++family)
            Item(family)->trigger();
        QVERIFY(ChartImage(form) != before);
        QVERIFY(form.Chart1->SeriesCount() > series);
        QCOMPARE(form.Chart1->Series(form.Chart1->SeriesCount() - 1), form.Series9);
        for (int family = 0; family < 3; ++family)
            Item(family)->trigger();
        QCOMPARE(form.Chart1->SeriesCount(), series);
        QCOMPARE(ChartImage(form), before);
    }

    void switchesAreRemembered()
    {
        under_->form->Isochores1->trigger();
        TForm1 next;
        QVERIFY(!next.Isentropes1->isChecked());
        QVERIFY(next.Isochores1->isChecked());
        QVERIFY(!next.QualityLines1->isChecked());
        QVERIFY(next.Chart1->FindSeries(u"labels_v"_s));
    }
};

QTEST_MAIN_WRAPPER(TstPropertyLines, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_property_lines.moc"
