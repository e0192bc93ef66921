// The language switch: every text of every window in English with no
// Cyrillic left, the Russian texts back exactly, the choice remembered, Qt's
// own texts following, and no label cut short.
#include "form_under_test.h"

#include "chart/axis_title.h"
#include "chart/chart_axis.h"
#include "chart/chart_title.h"
#include "ui/about_window.h"
#include "ui/app_settings.h"
#include "ui/cycle_window.h"
#include "ui/form2.h"
#include "ui/hints.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/save_image.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Every text an object shows, each as "object: text".
void CollectTexts(const QObject& object, QStringList& texts)
{
    const QString name = object.objectName() + u": "_s;
    const auto add = [&](const QString& text) {
        if (!text.isEmpty())
            texts << name + text;
    };
    add(Hint(object));
    if (const auto* action = qobject_cast<const QAction*>(&object)) {
        add(action->text());
        if (action->toolTip() != action->text().remove(u'&'))
            add(action->toolTip());
    }
    if (const auto* widget = qobject_cast<const QWidget*>(&object)) {
        if (widget->isWindow())
            add(widget->windowTitle());
        add(widget->toolTip());
    }
    if (const auto* label = qobject_cast<const QLabel*>(&object))
        add(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&object))
        add(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(&object))
        add(group->title());
    if (const auto* menu = qobject_cast<const QMenu*>(&object))
        add(menu->title());
    if (const auto* field = qobject_cast<const QLineEdit*>(&object))
        add(field->placeholderText());
}

QStringList WindowTexts(const QList<QWidget*>& windows)
{
    QStringList texts;
    for (const QWidget* window : windows) {
        CollectTexts(*window, texts);
        for (const QObject* object : window->findChildren<QObject*>())
            CollectTexts(*object, texts);
    }
    return texts;
}

QStringList ChartTexts(const TForm1& form)
{
    return {form.Chart1->Title().Text().join(u'\n'), form.Chart1->BottomAxis()->Title().Caption(),
        form.Chart1->LeftAxis()->Title().Caption()};
}

QStringList WithCyrillic(const QStringList& texts)
{
    static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04FF}]"_s);
    return texts.filter(cyrillic);
}

// The texts of a field's own context menu, which Qt provides.
QStringList ContextMenuTexts(QLineEdit& field)
{
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

} // namespace

class TstLanguage : public FormTestCase {
    Q_OBJECT

    // The main window with its two information windows and the cycle
    // window opened, as the user can have them all.
    QList<QWidget*> AllWindows()
    {
        TForm1& form = *under_->form;
        if (form2_ == nullptr) {
            form2_ = new TForm2(&form);
            about_ = new TAbout(&form);
            form.SetInformationWindows(*form2_, *about_);
            form.Cycle1->trigger();
        }
        return {&form, form2_, about_, form.CycleWindow1};
    }

    TForm2* form2_ = nullptr;
    TAbout* about_ = nullptr;

private slots:
    void cleanup()
    {
        ApplyLanguage(Language::Russian);
        form2_ = nullptr;
        about_ = nullptr;
        under_.reset();
    }

    void englishLeavesNoCyrillic()
    {
        TForm1& form = *under_->form;
        const QList<QWidget*> windows = AllWindows();
        // A message the cycle window composes, and one of the main window's.
        form.CycleWindow1->findChild<QLineEdit*>(u"CycleT0"_s)->clear();
        QStringList shown;
        SetMessageBoxPresenter([&shown](QMessageBox& box) {
            shown << box.windowTitle() << box.text();
            for (const QAbstractButton* button : box.buttons())
                shown << button->text();
        });

        ApplyLanguage(Language::English);
        form.N6->trigger();
        SetMessageBoxPresenter({});
        shown << ImageFileFilters()
              << SaveChartImage(*form.Chart1, {u"/nonexistent/chart.png"_s, ImageFormat::Png}, 1);

        const QStringList texts = WindowTexts(windows) + ChartTexts(form) + shown;
        QCOMPARE(WithCyrillic(texts), QStringList());
        QVERIFY(texts.contains(u"N1: File"_s));
        QVERIFY(texts.contains(u"CycleMessage: Enter a value: Evaporating temperature t0 [°C]."_s));
        QCOMPARE(ChartTexts(form),
            QStringList({u"R717 Ammonia"_s, u"Enthalpy [kJ/kg]"_s, u"Pressure [Bar]abs"_s}));
    }

    void russianTextsComeBackExactly()
    {
        TForm1& form = *under_->form;
        const QList<QWidget*> windows = AllWindows();
        const QStringList russian = WindowTexts(windows) + ChartTexts(form);
        const QImage chart = form_test::ChartImage(form);

        ApplyLanguage(Language::English);
        QCOMPARE_NE(WindowTexts(windows) + ChartTexts(form), russian);
        ApplyLanguage(Language::Russian);

        QCOMPARE(WindowTexts(windows) + ChartTexts(form), russian);
        QVERIFY(russian.contains(u"GroupBox1: На линии насыщения"_s));
        QCOMPARE(form_test::ChartImage(form), chart);
    }

    // Labels placed by hand (not by a layout) take the width of their text.
    void noLabelIsCutShort()
    {
        const QList<QWidget*> windows = AllWindows();
        for (Language language : {Language::English, Language::Russian}) {
            ApplyLanguage(language);
            for (const QWidget* window : windows) {
                for (const QLabel* label : window->findChildren<QLabel*>()) {
                    const bool placed = label->parentWidget()->layout() == nullptr;
                    if (!placed || label->text().isEmpty())
                        continue;
                    QVERIFY2(label->sizeHint().width() <= label->width(),
                        qPrintable(label->objectName() + u": "_s + label->text()));
                }
            }
        }
    }

    void choiceFromTheMenuIsRemembered()
    {
        TForm1& form = *under_->form;
        QVERIFY(form.Russian1->isChecked());

        form.English1->trigger();
        QCOMPARE(CurrentLanguage(), Language::English);
        QCOMPARE(StoredLanguageChoice(), Language::English);
        QVERIFY(form.English1->isChecked() && !form.Russian1->isChecked());
        QCOMPARE(form.Language1->title(), u"Language"_s);

        form.Russian1->trigger();
        QCOMPARE(StoredLanguageChoice(), Language::Russian);
        QVERIFY(form.Russian1->isChecked() && !form.English1->isChecked());
        QCOMPARE(form.Language1->title(), u"Язык / Language"_s);
    }

    void readoutNamesThePhaseInEnglish_data()
    {
        QTest::addColumn<double>("p");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("phase");
        QTest::newRow("liquid") << 30.0 << 100.0 << u"liquid"_s;
        QTest::newRow("dome") << 5.0 << 800.0 << u"wet vapour"_s;
        QTest::newRow("vapour") << 3.0 << 1550.0 << u"vapour"_s;
    }

    void readoutNamesThePhaseInEnglish()
    {
        QFETCH(double, p);
        QFETCH(double, h);
        QFETCH(QString, phase);
        TChart& chart = *under_->form->Chart1;
        under_->form->SetActiveModel(thermo::ModelKind::Reference);
        ApplyLanguage(Language::English);
        chart.repaint();
        const QPoint position(
            chart.BottomAxis()->ValueToPixel(h), chart.LeftAxis()->ValueToPixel(p));
        QMouseEvent move(QEvent::MouseMove, position, chart.mapToGlobal(position), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);

        const QString text = chart.findChild<QLabel*>(u"ChartReadout"_s)->text();
        QVERIFY2(text.contains(phase), qPrintable(text));
        QCOMPARE(WithCyrillic({text}), QStringList());
    }

    // A foreign stored code falls back to Russian.
    void unknownStoredLanguageIsRussian()
    {
        StoreLanguage(u"xx"_s);
        QCOMPARE(StoredLanguageChoice(), Language::Russian);
    }

    void qtTextsFollowTheLanguage()
    {
        QLineEdit& field = under_->Field(1);
        ApplyLanguage(Language::English);
        const QStringList english = ContextMenuTexts(field);
        QCOMPARE(WithCyrillic(english), QStringList());

        ApplyLanguage(Language::Russian);
        const QStringList russian = ContextMenuTexts(field);
        if (russian == english)
            QSKIP("Qt's Russian translation (qt6-translations-l10n) is not installed");
        QVERIFY(!WithCyrillic(russian).isEmpty());
    }
};

QTEST_MAIN(TstLanguage)
#include "moc_form_under_test.cpp"
#include "tst_language.moc"
