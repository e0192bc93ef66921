#pragma once
#include <QColor>
#include <QFontMetrics>
#include <QLine>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

#include <climits>
#include <utility>
#include <vector>

// A paint device that keeps what is drawn on it as numbers, so that drawing
// tests can check geometry without reading pixels of glyphs: every line with
// its pen, every set of points (the canvas sets one-pixel lines point by
// point, one call per line) with its colour, and every text with the
// rectangle it occupies (from the font's measured ascent, height and
// advance, turned with the painter's transform).
struct RecordedLine {
    QLine line;
    QColor color;
    Qt::PenStyle style = Qt::SolidLine;
    int width = 1;
};

struct RecordedPoints {
    std::vector<QPoint> points;
    QColor color;
};

struct RecordedText {
    QString text;
    QRect rect;       // device pixels
    double angle = 0; // counter-clockwise on screen, degrees
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    { }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }

    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            Record(QLineF(lines[i]));
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            Record(lines[i]);
    }

    void drawPoints(const QPoint* points, int count) override
    {
        RecordedPoints run {{points, points + count}, painter()->pen().color()};
        pointRuns.push_back(std::move(run));
    }
    void drawPoints(const QPointF* points, int count) override
    {
        RecordedPoints run {{}, painter()->pen().color()};
        for (int i = 0; i < count; ++i)
            run.points.push_back(points[i].toPoint());
        pointRuns.push_back(std::move(run));
    }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QFontMetrics metrics(item.font());
        const QRectF frame(
            baseline.x(), baseline.y() - metrics.ascent(), item.width(), metrics.height());
        const QTransform t = painter()->combinedTransform();
        // QLineF::angle counts counter-clockwise on the y-down screen.
        const double angle = t.map(QLineF(0, 0, 1, 0)).angle();
        texts.push_back({item.text(), t.mapRect(frame).toRect(), angle});
    }

    std::vector<RecordedLine> lines;
    std::vector<RecordedPoints> pointRuns;
    std::vector<RecordedText> texts;

private:
    void Record(const QLineF& line)
    {
        const QPen& pen = painter()->pen();
        if (pen.style() == Qt::NoPen)
            return;
        const QLine mapped = painter()->combinedTransform().map(line).toLine();
        lines.push_back({mapped, pen.color(), pen.style(), pen.width()});
    }
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(int width, int height)
        : fWidth(width)
        , fHeight(height)
    { }
    ~RecordingDevice() override = default;

    QPaintEngine* paintEngine() const override { return &fEngine; }
    const std::vector<RecordedLine>& Lines() const { return fEngine.lines; }
    const std::vector<RecordedPoints>& PointRuns() const { return fEngine.pointRuns; }
    const std::vector<RecordedText>& Texts() const { return fEngine.texts; }
    void Clear()
    {
        fEngine.lines.clear();
        fEngine.pointRuns.clear();
        fEngine.texts.clear();
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return fWidth;
        case PdmHeight:
            return fHeight;
        case PdmWidthMM:
            return fWidth * 254 / 960;
        case PdmHeightMM:
            return fHeight * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int fWidth;
    int fHeight;
    mutable RecordingEngine fEngine;
};
