#pragma once
#include "chart/change_notifier.h"
#include "chart/chart_font.h"

#include <QString>

// The title of an axis: caption, angle (0..359, default the axis's own
// angle) and font.
class TChartAxisTitle {
public:
    TChartAxisTitle(TChangeNotifier* notifier, int defaultAngle);
    TChartAxisTitle(const TChartAxisTitle&) = delete;
    TChartAxisTitle& operator=(const TChartAxisTitle&) = delete;

    QString Caption() const { return fCaption; }
    void SetCaption(const QString& value);
    int Angle() const { return fAngle; }
    // Raises ChartException outside 0..359.
    void SetAngle(int value);
    TChartFont& Font() { return fFont; }
    const TChartFont& Font() const { return fFont; }

private:
    void Repaint();

    TChangeNotifier* fNotifier;
    QString fCaption;
    int fAngle;
    TChartFont fFont;
};
