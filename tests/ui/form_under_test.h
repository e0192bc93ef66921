#pragma once
// The real main window, shown and active on the offscreen platform, with the
// beep and the error box replaced by recorders; a test class that gets a
// fresh one for every test function; and the helpers the window tests share.
#include "chart/custom_series.h"
#include "ui/beep.h"
#include "ui/decimal_separator.h"
#include "ui/error_box.h"
#include "ui/main_window.h"
#include "ui/number_edit.h"

#include <QApplication>
#include <QList>
#include <QSettings>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>
#include <span>

class FormUnderTest {
public:
    // Settings of an earlier window are forgotten first: every window under
    // test starts on the classic model with the view's switches off.
    FormUnderTest()
        : form((ForgetSettings(), std::make_unique<TForm1>()))
    {
        SetBeepHandler([this] { ++beeps; });
        SetErrorBoxPresenter([this](const QString& text) { errors << text; });
        form->show();
        QApplication::setActiveWindow(form.get());
    }

    ~FormUnderTest()
    {
        SetBeepHandler({});
        SetErrorBoxPresenter({});
    }

    static void ForgetSettings()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("r717"),
            QStringLiteral("r717"))
            .clear();
    }

    bool WaitUntilActive() { return QTest::qWaitForWindowActive(form.get()); }

    NumberEdit& Field(int number) const
    {
        return *form->findChild<NumberEdit*>(QStringLiteral("Edit%1").arg(number));
    }

    // Types the keys into the field as the user would, the field focused.
    void Type(NumberEdit& field, const QString& keys)
    {
        field.setFocus();
        QTest::keyClicks(&field, keys);
    }

    std::unique_ptr<TForm1> form;
    int beeps = 0;
    QStringList errors;
};

// A Qt Test class whose every test function runs on a new window, shown and
// active, held in under_. The moc code of this class is compiled into the
// test that derives from it, by `#include "moc_form_under_test.cpp"`.
class FormTestCase : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<FormUnderTest> under_;

private slots:
    void init()
    {
        under_ = std::make_unique<FormUnderTest>();
        QVERIFY(under_->WaitUntilActive());
    }

    void cleanup() { under_.reset(); }
};

// In a namespace of their own, so that a test's own helpers of the same names
// stay apart from them.
namespace form_test {

// Expected texts are written with "d" for the locale's decimal separator.
inline QString Localised(QString pattern)
{
    return pattern.replace(u'd', DecimalSeparator());
}

// The outputs of the saturation group (Edit3-6 liquid, Edit14-17 vapour) and
// of the vapour group (Edit9-13).
inline constexpr int kSaturationOutputs[] = {3, 4, 5, 6, 14, 15, 16, 17};
inline constexpr int kVaporOutputs[] = {9, 10, 11, 12, 13};

// The points of a series in stored order, each as "x; y; label; colour" with
// x and y to 17 digits and the colour "own" when the point takes the series'
// colour.
inline QStringList Marks(const TChartSeries& series)
{
    QStringList marks;
    for (int i = 0; i < series.Count(); ++i) {
        const bool own = series.PointColor(i) == series.SeriesColor();
        marks << QStringLiteral("%1; %2; %3; %4")
                     .arg(series.XValues().ValueAt(i), 0, 'g', 17)
                     .arg(series.YValues().ValueAt(i), 0, 'g', 17)
                     .arg(series.PointLabel(i),
                         own ? QStringLiteral("own") : QStringLiteral("other"));
    }
    return marks;
}

// The marks of each series, in the order given.
inline QList<QStringList> MarksOf(const QList<const TChartSeries*>& series)
{
    QList<QStringList> marks;
    for (const TChartSeries* one : series)
        marks << Marks(*one);
    return marks;
}

// The texts of the fields Edit<number>, in the order given.
inline QStringList FieldTexts(const FormUnderTest& under, std::span<const int> numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << under.Field(number).text();
    return texts;
}

struct Point {
    double x;
    double y;
    QString label;
};

// The points as a series stores them when added `copies` times in the order
// given, every one in the series' colour: ascending x, points of equal x in
// the order they were added.
inline QStringList Expected(const QList<Point>& points, int copies = 1)
{
    QList<Point> added;
    for (int i = 0; i < copies; ++i)
        added << points;
    std::stable_sort(
        added.begin(), added.end(), [](const Point& a, const Point& b) { return a.x < b.x; });
    QStringList marks;
    for (const Point& point : added)
        marks << QStringLiteral("%1; %2; %3; own")
                     .arg(point.x, 0, 'g', 17)
                     .arg(point.y, 0, 'g', 17)
                     .arg(point.label);
    return marks;
}

// The series the saturation command marks, and those of the vapour command.
inline QList<const TChartSeries*> SaturationSeries(const TForm1& form)
{
    return {form.Series1, form.Series3, form.Series4, form.Series5, form.Series6};
}

inline QList<const TChartSeries*> VaporSeries(const TForm1& form)
{
    return {form.Series2, form.Series7, form.Series8, form.Series9};
}

// The chart as it stands on the screen, after any pending render.
inline QImage ChartImage(TForm1& form)
{
    form.Chart1->repaint();
    QCoreApplication::processEvents();
    return form.Chart1->grab().toImage();
}

// How many pixels of the image have the colour.
inline int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

} // namespace form_test
