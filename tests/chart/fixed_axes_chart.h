#pragma once
#include "chart/chart.h"
#include "chart/chart_axis.h"
#include "chart/custom_series.h"

#include <QColor>
#include <QImage>
#include <QRect>

// A chart whose bottom and left axes map fixed value ranges onto a fixed
// chart rectangle, drawing one series at a time onto a small white image.
// The chart's own layout (titles, axis room, series margins) is left out, so
// pixels follow from the ranges alone: with the rectangle (5, 5, 35, 25) and
// the ranges 0..30 and 0..20, x maps to 5 + x and y to 25 - y.
class FixedAxesChart {
public:
    FixedAxesChart(int width, int height, const TRect& chartRect, double xMax, double yMax)
        : image(width, height, QImage::Format_RGB32)
    {
        chart.SetColor(clWhite);
        chart.SetChartRect(chartRect);
        chart.UpdateChartRectMetrics();
        SetRange(*chart.BottomAxis(), xMax);
        SetRange(*chart.LeftAxis(), yMax);
        image.fill(Qt::white);
    }

    template <class Series> Series* Add(TColor color = clRed)
    {
        auto* series = new Series;
        series->SetSeriesColor(color);
        series->SetParentChart(&chart);
        return series;
    }

    // Every axis scale is recomputed first, as a paint would.
    void Paint(TChartSeries& series)
    {
        for (TCustomChartAxis* axis : chart.AxisList()) {
            axis->RecalcScale();
            axis->PlaceAxisPixels();
        }
        TChartCanvas3D& canvas = *chart.Canvas();
        canvas.Attach(&image);
        series.PaintSeries();
        canvas.Attach(&chart);
    }

    TChartCanvas3D& AttachCanvas()
    {
        chart.Canvas()->Attach(&image);
        return *chart.Canvas();
    }
    void DetachCanvas() { chart.Canvas()->Attach(&chart); }

    QRgb Pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    // The smallest rectangle holding every pixel that is not white.
    QRect PaintedBounds() const
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Pixel(x, y) != 0xFFFFFF)
                    bounds |= QRect(x, y, 1, 1);
        return bounds;
    }

    int CountPixels(QRgb rgb) const
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += Pixel(x, y) == rgb ? 1 : 0;
        return count;
    }

    int CountPainted() const { return image.width() * image.height() - CountPixels(0xFFFFFF); }

    TChart chart;
    QImage image;

private:
    static void SetRange(TCustomChartAxis& axis, double maximum)
    {
        axis.SetAutomatic(false);
        axis.SetMinMax(0, maximum);
    }
};

// The RGB of a colour code, as a pixel of the image holds it.
inline QRgb Rgb(TColor color)
{
    return ToQColor(color).rgb() & 0xFFFFFF;
}
