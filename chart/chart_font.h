#pragma once
#include "chart/chart_types.h"

#include <QFont>
#include <QString>

#include <functional>

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A font of the chart. The size is kept as a pixel height in the usual
// convention: a negative Height is the character height in pixels, and Size
// in points converts at 96 pixels per inch (8 pt -> 11 px, 12 pt -> 16 px).
// Every change calls OnChange.
class TChartFont {
public:
    TChartFont() = default;
    explicit TChartFont(std::function<void()> onChange)
        : fOnChange(std::move(onChange))
    { }
    TChartFont(const TChartFont&) = delete;
    TChartFont& operator=(const TChartFont&) = delete;

    QString Name() const { return fName; }
    void SetName(const QString& value);
    int Height() const { return fHeight; }
    void SetHeight(int value);
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    unsigned Style() const { return fStyle; }
    void SetStyle(unsigned value);

    // Copies every value (one change notification when anything differs).
    void Assign(const TChartFont& other);
    void SetOnChange(std::function<void()> onChange) { fOnChange = std::move(onChange); }

    // The Qt font with the pixel size |Height|, so that the result does not
    // depend on the resolution of the device it is drawn on.
    QFont ToQFont() const;
    int PixelSize() const;

private:
    void Changed();

    QString fName = QStringLiteral("Arial");
    int fHeight = -11; // 8 pt at 96 dpi
    TColor fColor = clBlack;
    unsigned fStyle = 0;
    std::function<void()> fOnChange;
};

inline constexpr int ScreenPixelsPerInch = 96;
