// The refrigeration cycle from the main window: "Расчёт" → "Холодильный
// цикл..." opens the cycle window, its cycle appears on the chart on the
// active model and disappears when the window closes.
#include "form_under_test.h"

#include "ui/application.h"
#include "ui/cycle_window.h"

#include <QMenu>

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

const QRgb kCycleColour = qRgb(210, 90, 0);

} // namespace

class TstCycleMenu : public FormTestCase {
    Q_OBJECT

private slots:
    void menuOpensTheWindow()
    {
        TForm1& form = *under_->form;
        QCOMPARE(form.Calculation1->title(), u"Расчёт"_s);
        QCOMPARE(form.Cycle1->text(), u"Холодильный цикл..."_s);
        QVERIFY(form.CycleWindow1 == nullptr);
        form.Cycle1->trigger();
        QVERIFY(form.CycleWindow1 != nullptr);
        QCOMPARE(form.CycleWindow1->objectName(), u"CycleWindow"_s);
        QCOMPARE(form.CycleWindow1->windowTitle(), u"Холодильный цикл"_s);
        QVERIFY(form.CycleWindow1->isVisible());
        QVERIFY(!form.CycleWindow1->isModal());
    }

    void cycleOnTheChartWhileTheWindowIsOpen()
    {
        TForm1& form = *under_->form;
        QCOMPARE(CountColour(ChartImage(form), kCycleColour), 0);
        form.Cycle1->trigger();
        QVERIFY(form.CycleWindow1->Result());
        QVERIFY(CountColour(ChartImage(form), kCycleColour) > 100);
        form.CycleWindow1->close();
        QCOMPARE(CountColour(ChartImage(form), kCycleColour), 0);
        form.Cycle1->trigger();
        QVERIFY(CountColour(ChartImage(form), kCycleColour) > 100);
    }

    // The cycle follows the active model.
    void switchingTheModelRecomputesTheCycle()
    {
        TForm1& form = *under_->form;
        form.Cycle1->trigger();
        const double classicCop = form.CycleWindow1->Result()->cop;
        form.ReferenceModel1->trigger();
        QVERIFY(form.CycleWindow1->Result());
        QVERIFY(form.CycleWindow1->Result()->cop != classicCop);
        QVERIFY(CountColour(ChartImage(form), kCycleColour) > 100);
    }
};

QTEST_MAIN_WRAPPER(TstCycleMenu, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_cycle_menu.moc"
