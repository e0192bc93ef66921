#pragma once
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <optional>
#include <vector>

class QPainter;

// The parts of a polyline inside a rectangle (Liang-Barsky on each segment):
// each run of consecutive visible stretches is one polyline. Vector surfaces
// such as SVG may ignore the painter's clip, so the drawing clips its lines
// itself.
std::vector<QPolygonF> ClipPolyline(const QPolygonF& points, const QRectF& clip);

// Consecutive line segments drawn with one pen, joined into one polyline so
// that a curve of the chart becomes one path of a vector drawing rather than
// one path per segment.
class VectorPolyline {
public:
    bool IsEmpty() const { return fPoints.isEmpty(); }
    // Whether a segment from `from` with `pen` extends the pending polyline.
    bool Continues(const QPointF& from, const QPen& pen) const;
    void Start(const QPointF& from, const QPen& pen);
    void Add(const QPointF& to) { fPoints << to; }
    // Strokes the pending polyline, within clip when there is one, and
    // empties it.
    void Flush(QPainter& painter, const std::optional<QRectF>& clip);

private:
    QPolygonF fPoints;
    QPen fPen;
};
