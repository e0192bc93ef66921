// The choice of property model: the "Модель" menu, its memory between runs,
// the window's inputs, outputs and diagram on the reference model, and the
// classic window restored pixel for pixel on the way back.
#include "form_under_test.h"

#include "model/units.h"
#include "reference/reference_state.h"
#include "thermo/property_model.h"
#include "ui/application.h"
#include "ui/format_significant.h"
#include "ui/hint_bar.h"
#include "ui/hints.h"

#include <QMenu>
#include <QMenuBar>
#include <QSettings>

using namespace Qt::StringLiterals;
using namespace form_test;

namespace {

using thermo::InputPair;
using thermo::ModelKind;

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);

QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, u"r717"_s, u"r717"_s);
}

QString Shown(const std::optional<double>& value, double scale = 1)
{
    return value ? FormatSignificant(*value / scale, 5) : QString();
}

const thermo::PropertyModel& Reference()
{
    return thermo::Model(ModelKind::Reference);
}

} // namespace

class TstModelChoice : public FormTestCase {
    Q_OBJECT

private slots:
    void menuBetweenFileAndHelp()
    {
        TForm1& form = *under_->form;
        const QList<QAction*> menus = form.MainMenu1->actions();
        const qsizetype file = menus.indexOf(form.N1->menuAction());
        const qsizetype model = menus.indexOf(form.Model1->menuAction());
        const qsizetype help = menus.indexOf(form.N2->menuAction());
        QVERIFY(file < model && model < help);
        QCOMPARE(form.Model1->title(), u"Модель"_s);
        QCOMPARE(form.ClassicModel1->text(), u"Классическая модель"_s);
        QCOMPARE(form.ReferenceModel1->text(), u"Эталонная модель"_s);
        QVERIFY(form.ClassicModel1->isChecked());
        QVERIFY(!form.ReferenceModel1->isChecked());
        QCOMPARE(form.ActiveModel(), ModelKind::Classic);
    }

    // Over the open menu the hint bar names the equations of the item under
    // the pointer.
    void itemHintsNameTheEquations_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::addColumn<QString>("named");
        QTest::newRow("classic") << false << u"2,985"_s;
        QTest::newRow("reference") << true << u"Gao et al. 2023"_s;
    }

    void itemHintsNameTheEquations()
    {
        QFETCH(bool, reference);
        QFETCH(QString, named);
        TForm1& form = *under_->form;
        form.Model1->popup(form.mapToGlobal(QPoint(40, 20)));
        form.Model1->setActiveAction(reference ? form.ReferenceModel1 : form.ClassicModel1);
        const QString hint = HintShownFor(form.Model1);
        form.Model1->close();
        QVERIFY2(hint.contains(named), qPrintable(hint));
        QCOMPARE(hint, Hint(reference ? *form.ReferenceModel1 : *form.ClassicModel1));
    }

    void choiceIsRemembered_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("reference");
        QTest::newRow("reference") << u"reference"_s << true;
        QTest::newRow("classic") << u"classic"_s << false;
        QTest::newRow("foreign value") << u"Reference model 2"_s << false;
        QTest::newRow("number") << u"1"_s << false;
    }

    void choiceIsRemembered()
    {
        QFETCH(QString, stored);
        QFETCH(bool, reference);
        under_->form->ReferenceModel1->trigger();
        QCOMPARE(Settings().value(u"model"_s).toString(), u"reference"_s);
        Settings().setValue(u"model"_s, stored);
        TForm1 next;
        QCOMPARE(next.ActiveModel(), reference ? ModelKind::Reference : ModelKind::Classic);
        QCOMPARE(next.ReferenceModel1->isChecked(), reference);
        QCOMPARE(next.ClassicModel1->isChecked(), !reference);
    }

    // The saturation group on the reference model: typed input, the partner
    // written, the eight outputs; IIR basis at 0 degC.
    void referenceSaturation_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("value");
        QTest::newRow("0 degC") << 2 << u"0"_s << 0.0;
        QTest::newRow("-70 degC, below the classic range") << 2 << u"-70"_s << -70.0;
        QTest::newRow("130 degC, above the classic range") << 2 << u"130"_s << 130.0;
        QTest::newRow("8 bar") << 1 << u"8"_s << 8.0;
        QTest::newRow("110 bar, above the classic range") << 1 << u"110"_s << 110.0;
    }

    void referenceSaturation()
    {
        QFETCH(int, typed);
        QFETCH(QString, keys);
        QFETCH(double, value);
        under_->form->SetActiveModel(ModelKind::Reference);
        under_->Type(under_->Field(typed), keys);

        const bool byPressure = typed == 1;
        const InputPair pair = byPressure ? InputPair::PX : InputPair::TX;
        const double input = byPressure ? value * kPascalPerBar : value + kKelvinOffset;
        const thermo::State liquid = Reference().Update(pair, input, 0);
        const thermo::State vapour = Reference().Update(pair, input, 1);
        QCOMPARE(under_->Field(byPressure ? 2 : 1).text(),
            byPressure ? FormatSignificant(liquid.T - kKelvinOffset, 4)
                       : FormatSignificant(liquid.p / kPascalPerBar, 5));
        const QStringList expected {Shown(liquid.h, 1000), Shown(liquid.v), Shown(liquid.eta),
            Shown(liquid.lambda), Shown(vapour.h, 1000), Shown(vapour.v), Shown(vapour.eta),
            Shown(vapour.lambda)};
        QCOMPARE(FieldTexts(*under_, kSaturationOutputs), expected);
        QCOMPARE(under_->Field(typed).Color(), kWhite);
        if (!byPressure && value == 0)
            QCOMPARE(under_->Field(3).text(), u"200"_s);
    }

    // The second group takes any single-phase state of the equation's range.
    void referenceSinglePhase_data()
    {
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("superheated vapour") << u"8"_s << u"50"_s;
        QTest::newRow("subcooled liquid") << u"20"_s << u"0"_s;
        QTest::newRow("supercritical") << u"150"_s << u"200"_s;
        QTest::newRow("low-pressure vapour below the classic range") << u"0d1"_s << u"-60"_s;
    }

    void referenceSinglePhase()
    {
        QFETCH(QString, pressure);
        QFETCH(QString, temperature);
        under_->form->SetActiveModel(ModelKind::Reference);
        under_->Type(under_->Field(7), Localised(pressure));
        under_->Type(under_->Field(8), temperature);
        const double p = Localised(pressure).replace(DecimalSeparator(), u'.').toDouble();
        const thermo::State state = Reference().Update(
            InputPair::PT, p * kPascalPerBar, temperature.toDouble() + kKelvinOffset);
        const QStringList expected {Shown(state.h, 1000), Shown(state.s, 1000), Shown(state.v),
            Shown(state.eta), Shown(state.lambda)};
        QCOMPARE(FieldTexts(*under_, kVaporOutputs), expected);
        QCOMPARE(under_->Field(7).Color(), kWhite);
        QCOMPARE(under_->Field(8).Color(), kWhite);
    }

    void referenceRanges_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("red");
        QTest::newRow("pressure above critical") << 1 << u"114"_s << true;
        QTest::newRow("pressure at the triple point") << 1 << u"0d07"_s << false;
        QTest::newRow("pressure below the triple point") << 1 << u"0d05"_s << true;
        QTest::newRow("temperature above critical") << 2 << u"133"_s << true;
        QTest::newRow("temperature near the triple point") << 2 << u"-77d6"_s << false;
        QTest::newRow("temperature below the triple point") << 2 << u"-78"_s << true;
        QTest::newRow("vapour pressure zero") << 7 << u"0"_s << true;
        QTest::newRow("vapour pressure 9000 bar") << 7 << u"9000"_s << false;
        QTest::newRow("vapour temperature 452 degC") << 8 << u"452"_s << true;
        QTest::newRow("vapour temperature 450 degC") << 8 << u"450"_s << false;
    }

    void referenceRanges()
    {
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(bool, red);
        under_->form->SetActiveModel(ModelKind::Reference);
        under_->Type(under_->Field(field), Localised(keys));
        QCOMPARE(under_->Field(field).Color(), red ? kRed : kWhite);
        QVERIFY(under_->errors.isEmpty());
    }

    // Switching recomputes what the inputs hold; switching back gives the
    // classic window again, its fields and every pixel of its chart.
    void switchingBackRestoresTheClassicWindow()
    {
        TForm1& form = *under_->form;
        under_->Type(under_->Field(2), u"20"_s);
        under_->Type(under_->Field(7), u"1"_s);
        under_->Type(under_->Field(8), u"20"_s);
        const QStringList classicTexts = FieldTexts(*under_, std::array {1, 2, 3, 9, 10, 11});
        const QImage classicChart = ChartImage(form);

        form.ReferenceModel1->trigger();
        QCOMPARE(form.ActiveModel(), ModelKind::Reference);
        QCOMPARE(under_->Field(2).text(), u"20"_s);
        QCOMPARE(under_->Field(1).text(),
            FormatSignificant(Reference().Update(InputPair::TX, 293.15, 0).p / kPascalPerBar, 5));
        QVERIFY(FieldTexts(*under_, std::array {1, 2, 3, 9, 10, 11}) != classicTexts);
        QVERIFY(ChartImage(form) != classicChart);

        form.ClassicModel1->trigger();
        QCOMPARE(FieldTexts(*under_, std::array {1, 2, 3, 9, 10, 11}), classicTexts);
        QCOMPARE(ChartImage(form), classicChart);
        QVERIFY(under_->errors.isEmpty());
    }
};

QTEST_MAIN_WRAPPER(TstModelChoice, QTEST_QAPP_SETUP(TApplication))
#include "moc_form_under_test.cpp"
#include "tst_model_choice.moc"
