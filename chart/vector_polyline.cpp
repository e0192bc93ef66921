#include "chart/vector_polyline.h"

#include <QPainter>

#include <utility>

namespace {

// The stretch of the segment a -> b inside clip as the parameters t0 <= t1
// along it (0 at a, 1 at b); nothing when it misses the rectangle.
std::optional<std::pair<double, double>> ClipSegment(
    const QPointF& a, const QPointF& b, const QRectF& clip)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // Each edge as p * t <= q: left, right, top, bottom.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[]
        = {a.x() - clip.left(), clip.right() - a.x(), a.y() - clip.top(), clip.bottom() - a.y()};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return std::nullopt;
    return std::pair {t0, t1};
}

} // namespace

std::vector<QPolygonF> ClipPolyline(const QPolygonF& points, const QRectF& clip)
{
    std::vector<QPolygonF> runs;
    QPolygonF run;
    auto endRun = [&] {
        if (run.size() > 1)
            runs.push_back(run);
        run.clear();
    };
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1];
        const QPointF b = points[i];
        const auto stretch = ClipSegment(a, b, clip);
        if (!stretch) {
            endRun();
            continue;
        }
        const QPointF start = a + (b - a) * stretch->first;
        const QPointF end = a + (b - a) * stretch->second;
        if (run.isEmpty() || stretch->first > 0.0) {
            endRun();
            run << start;
        }
        run << end;
        if (stretch->second < 1.0)
            endRun();
    }
    endRun();
    return runs;
}

bool VectorPolyline::Continues(const QPointF& from, const QPen& pen) const
{
    return !fPoints.isEmpty() && fPoints.back() == from && fPen == pen;
}

void VectorPolyline::Start(const QPointF& from, const QPen& pen)
{
    fPoints.clear();
    fPoints << from;
    fPen = pen;
}

void VectorPolyline::Flush(QPainter& painter, const std::optional<QRectF>& clip)
{
    if (fPoints.size() > 1) {
        painter.setPen(fPen);
        painter.setBrush(Qt::NoBrush);
        if (!clip) {
            painter.drawPolyline(fPoints);
        } else {
            for (const QPolygonF& run : ClipPolyline(fPoints, *clip))
                painter.drawPolyline(run);
        }
    }
    fPoints.clear();
}
