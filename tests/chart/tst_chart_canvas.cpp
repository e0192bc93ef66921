#include "chart/canvas_3d.h"
#include "chart/chart_pen.h"

#include <QImage>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Painted pixels (anything not white) of an image: count and bounding box.
struct Painted {
    int count = 0;
    QRect box;
};

Painted PaintedPixels(const QImage& image)
{
    Painted p;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                ++p.count;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (p.count > 0)
        p.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return p;
}

// A canvas drawing straight onto a white image with a black one-pixel pen
// and a clear brush.
class CanvasFixture {
public:
    CanvasFixture(int width, int height)
        : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        canvas.SetUseOffscreenBuffer(false);
        canvas.Attach(&image);
        canvas.Brush().Style = bsClear;
    }
    const QImage& Finish()
    {
        canvas.Attach(nullptr);
        return image;
    }

    QImage image;
    TChartCanvas3D canvas;
};

using Drawing = std::function<void(TChartCanvas3D&)>;

} // namespace

Q_DECLARE_METATYPE(Drawing)

class TestChartCanvas : public QObject {
    Q_OBJECT

private slots:
    void lineNeverSetsItsEndPixel_data();
    void lineNeverSetsItsEndPixel();
    void shapeCoversItsBox_data();
    void shapeCoversItsBox();
    void clipToChartLeavesTheFrameFree();
    void removeClipFreesTheWholeSurface();
    void hiddenPenDrawsNoOutline_data();
    void hiddenPenDrawsNoOutline();
    void smallDotsSetEveryOtherPixel();
    void bevelFrameInsetsAndColoursItsEdges();
    void textIsAnchoredByAlignment_data();
    void textIsAnchoredByAlignment();
    void rotatedTextReducesAnglesAbove360();
    void resetDrawingStateRestoresNeutralState();
    void frameReusesImageOfSameSize();
    void cacheCopiesOnlyWhenClean();
    void bufferingOffDiscardsImage();
    void monochromeChangeDiscardsImageAndRequestsRepaint();
};

void TestChartCanvas::lineNeverSetsItsEndPixel_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    QTest::newRow("rightward") << QPoint(1, 1) << QPoint(10, 1) << 9;
    QTest::newRow("leftward") << QPoint(10, 3) << QPoint(1, 3) << 9;
    QTest::newRow("downward") << QPoint(2, 1) << QPoint(2, 9) << 8;
    QTest::newRow("upward") << QPoint(4, 9) << QPoint(4, 1) << 8;
    QTest::newRow("steep up-left") << QPoint(9, 10) << QPoint(6, 2) << 8;
    QTest::newRow("diagonal") << QPoint(3, 3) << QPoint(9, 9) << 6;
    QTest::newRow("one point") << QPoint(5, 5) << QPoint(5, 5) << 0;
}

void TestChartCanvas::lineNeverSetsItsEndPixel()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    CanvasFixture f(12, 12);
    f.canvas.DrawSegment(from.x(), from.y(), to.x(), to.y());
    const QImage& image = f.Finish();
    QCOMPARE(PaintedPixels(image).count, pixels);
    QCOMPARE(image.pixel(to), qRgb(255, 255, 255));
    if (pixels > 0)
        QCOMPARE(image.pixel(from), qRgb(0, 0, 0));
}

void TestChartCanvas::shapeCoversItsBox_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<QRect>("box");
    QTest::newRow("frame rect excludes right and bottom")
        << Drawing([](TChartCanvas3D& c) { c.DrawFrameRect(10, 10, 20, 20); })
        << QRect(QPoint(10, 10), QPoint(19, 19));
    QTest::newRow("filled frame rect without pen") << Drawing([](TChartCanvas3D& c) {
        c.Pen().Style = psClear;
        c.Brush() = {clBlack, bsSolid, {}};
        c.DrawFrameRect(10, 10, 20, 20);
    }) << QRect(QPoint(10, 10), QPoint(19, 19));
    QTest::newRow("rectangle with depth includes right and bottom") << Drawing(
        [](TChartCanvas3D& c) {
            c.DrawRectangle3D({10, 10, 20, 20}, 0);
        }) << QRect(QPoint(10, 10), QPoint(20, 20));
    QTest::newRow("ellipse excludes right and bottom")
        << Drawing([](TChartCanvas3D& c) { c.DrawEllipse(2, 2, 11, 9); })
        << QRect(QPoint(2, 2), QPoint(10, 8));
    QTest::newRow("ellipse with depth includes right and bottom")
        << Drawing([](TChartCanvas3D& c) { c.DrawEllipse3D(2, 2, 11, 9, 7); })
        << QRect(QPoint(2, 2), QPoint(11, 9));
    QTest::newRow("circle marker with a three-pixel ring") << Drawing([](TChartCanvas3D& c) {
        c.Pen().Width = 3;
        c.DrawEllipse(6, 6, 15, 15);
    }) << QRect(QPoint(5, 5), QPoint(15, 15));
    QTest::newRow("polygon includes its vertices") << Drawing([](TChartCanvas3D& c) {
        const TPoint points[] = {{2, 2}, {10, 2}, {6, 9}};
        c.DrawPolygon(points);
    }) << QRect(QPoint(2, 2), QPoint(10, 9));
    QTest::newRow("triangle keeps the vertex of its falling edge") << Drawing(
        [](TChartCanvas3D& c) {
            const TPoint points[] = {{4, 10}, {10, 10}, {7, 4}};
            c.DrawPolygon(points);
        }) << QRect(QPoint(4, 4), QPoint(10, 10));
    QTest::newRow("polygon with depth") << Drawing([](TChartCanvas3D& c) {
        const TPoint points[] = {{2, 2}, {10, 2}, {6, 9}};
        c.DrawPolygon3D(points, 3);
    }) << QRect(QPoint(2, 2), QPoint(10, 9));
    QTest::newRow("segment with depth")
        << Drawing([](TChartCanvas3D& c) { c.DrawSegment3D(3, 4, 12, 4, 5); })
        << QRect(QPoint(3, 4), QPoint(11, 4));
    QTest::newRow("pixel") << Drawing([](TChartCanvas3D& c) { c.SetPixelColor3D(7, 8, 1, clRed); })
                           << QRect(QPoint(7, 8), QPoint(7, 8));
    QTest::newRow("fill area excludes right and bottom") << Drawing([](TChartCanvas3D& c) {
        c.Brush() = {clBlue, bsSolid, {}};
        c.FillArea({3, 4, 8, 6});
    }) << QRect(QPoint(3, 4), QPoint(7, 5));
}

void TestChartCanvas::shapeCoversItsBox()
{
    QFETCH(Drawing, draw);
    QFETCH(QRect, box);
    CanvasFixture f(24, 24);
    draw(f.canvas);
    QCOMPARE(PaintedPixels(f.Finish()).box, box);
}

void TestChartCanvas::clipToChartLeavesTheFrameFree()
{
    CanvasFixture f(760, 600);
    f.canvas.ClipToChart({23, 50, 735, 560}, 0, 0);
    f.canvas.Brush() = {clBlack, bsSolid, {}};
    f.canvas.FillArea({0, 0, 760, 600});
    QCOMPARE(PaintedPixels(f.Finish()).box, QRect(QPoint(24, 51), QPoint(734, 558)));
}

void TestChartCanvas::removeClipFreesTheWholeSurface()
{
    CanvasFixture f(20, 20);
    f.canvas.ClipToRect({5, 5, 10, 10});
    f.canvas.ClipToRect({8, 0, 20, 20});
    f.canvas.Brush() = {clBlack, bsSolid, {}};
    f.canvas.FillArea({0, 0, 20, 20});
    f.canvas.RemoveClip();
    f.canvas.SetPixelColor(0, 0, clRed);
    const Painted painted = PaintedPixels(f.Finish());
    QCOMPARE(painted.count, 2 * 5 + 1);
    QCOMPARE(f.image.pixel(8, 5), qRgb(0, 0, 0));
    QCOMPARE(f.image.pixel(0, 0), qRgb(255, 0, 0));
}

void TestChartCanvas::hiddenPenDrawsNoOutline_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::newRow("frame rect") << Drawing(
        [](TChartCanvas3D& c) { c.DrawFrameRect(2, 2, 12, 12); });
    QTest::newRow("segment") << Drawing([](TChartCanvas3D& c) { c.DrawSegment(1, 1, 12, 9); });
    QTest::newRow("ellipse") << Drawing([](TChartCanvas3D& c) { c.DrawEllipse(2, 2, 12, 12); });
    QTest::newRow("polygon") << Drawing([](TChartCanvas3D& c) {
        const TPoint points[] = {{1, 1}, {12, 1}, {6, 12}};
        c.DrawPolygon(points);
    });
}

void TestChartCanvas::hiddenPenDrawsNoOutline()
{
    QFETCH(Drawing, draw);
    CanvasFixture visible(14, 14);
    TChartPen pen;
    visible.canvas.ApplyChartPen(pen);
    draw(visible.canvas);
    QVERIFY(PaintedPixels(visible.Finish()).count > 0);

    CanvasFixture hidden(14, 14);
    TChartHiddenPen hiddenPen;
    hidden.canvas.ApplyChartPen(hiddenPen);
    draw(hidden.canvas);
    QCOMPARE(PaintedPixels(hidden.Finish()).count, 0);
}

void TestChartCanvas::smallDotsSetEveryOtherPixel()
{
    CanvasFixture f(12, 3);
    TChartPen pen;
    pen.SetSmallDots(true);
    f.canvas.ApplyChartPen(pen);
    f.canvas.DrawSegment(0, 1, 10, 1);
    const QImage& image = f.Finish();
    QCOMPARE(PaintedPixels(image).count, 5);
    for (int x = 0; x < 10; ++x)
        QCOMPARE(image.pixel(x, 1) == qRgb(0, 0, 0), x % 2 == 0);
}

void TestChartCanvas::bevelFrameInsetsAndColoursItsEdges()
{
    CanvasFixture f(12, 10);
    TRect rect {0, 0, 12, 10};
    f.canvas.DrawBevelFrame(rect, clRed, clBlue, 2);
    const QImage& image = f.Finish();
    QCOMPARE(rect, (TRect {2, 2, 10, 8}));
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QCOMPARE(image.pixel(0, 0), red);
    QCOMPARE(image.pixel(10, 0), red);
    QCOMPARE(image.pixel(0, 8), red);
    QCOMPARE(image.pixel(11, 0), blue);
    QCOMPARE(image.pixel(0, 9), blue);
    QCOMPARE(image.pixel(11, 9), blue);
    QCOMPARE(image.pixel(1, 1), red);
    QCOMPARE(image.pixel(10, 8), blue);
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    // Two rings of the 12 x 10 rectangle: 2 * (12 + 10) - 4 and 2 * (10 + 8) - 4.
    QCOMPARE(PaintedPixels(image).count, 40 + 32);
}

void TestChartCanvas::textIsAnchoredByAlignment_data()
{
    QTest::addColumn<unsigned>("align");
    QTest::addColumn<int>("widthFactor"); // left edge = x - width * factor / 2
    QTest::addColumn<bool>("bottom");
    QTest::newRow("left top") << (TA_LEFT | TA_TOP) << 0 << false;
    QTest::newRow("centre top") << (TA_CENTER | TA_TOP) << 1 << false;
    QTest::newRow("right top") << (TA_RIGHT | TA_TOP) << 2 << false;
    QTest::newRow("centre bottom") << (TA_CENTER | TA_BOTTOM) << 1 << true;
    QTest::newRow("right bottom") << (TA_RIGHT | TA_BOTTOM) << 2 << true;
}

// An opaque black background is painted over exactly the text's measured
// box, so the painted pixels show where the box was anchored.
void TestChartCanvas::textIsAnchoredByAlignment()
{
    QFETCH(unsigned, align);
    QFETCH(int, widthFactor);
    QFETCH(bool, bottom);
    CanvasFixture f(120, 60);
    TChartFont font;
    font.SetSize(10);
    f.canvas.SetFont(font);
    f.canvas.SetBackMode(OPAQUE);
    f.canvas.SetBackColor(clBlack);
    f.canvas.SetTextAlign(align);
    const QString text = QStringLiteral("Wq7");
    const int width = f.canvas.MeasureTextWidth(text);
    const int height = f.canvas.LineHeight();
    f.canvas.DrawText(60, 30, text);
    const int left = 60 - (widthFactor == 1 ? width / 2 : widthFactor == 2 ? width : 0);
    const int top = bottom ? 30 - height : 30;
    QCOMPARE(PaintedPixels(f.Finish()).box, QRect(left, top, width, height));
}

void TestChartCanvas::rotatedTextReducesAnglesAbove360()
{
    auto draw = [](int angle) {
        CanvasFixture f(60, 60);
        f.canvas.DrawRotatedText(30, 40, angle, QStringLiteral("Ab"));
        return f.Finish();
    };
    const QImage at90 = draw(90);
    QVERIFY(PaintedPixels(at90).count > 0);
    QCOMPARE(draw(450), at90);
    QVERIFY(draw(0) != at90);
    // Turned counter-clockwise, the text runs upward from its anchor.
    QVERIFY(PaintedPixels(at90).box.bottom() <= 40);
}

void TestChartCanvas::resetDrawingStateRestoresNeutralState()
{
    TChartCanvas3D canvas;
    canvas.Pen() = {clRed, 3, psDot, pmXor, true};
    canvas.Brush() = {clBlue, bsClear, {}};
    canvas.Font().Color = clRed;
    canvas.SetBackColor(clBlack);
    canvas.SetBackMode(OPAQUE);
    canvas.ResetDrawingState();
    QCOMPARE(canvas.Pen().Color, clBlack);
    QCOMPARE(canvas.Pen().Width, 1);
    QCOMPARE(canvas.Pen().Style, psSolid);
    QCOMPARE(canvas.Brush().Color, clWhite);
    QCOMPARE(canvas.Brush().Style, bsSolid);
    QCOMPARE(canvas.Font().Color, clBlack);
    QCOMPARE(canvas.Font().Font.pixelSize(), 13);
    QCOMPARE(canvas.BackColor(), clWhite);
    QCOMPARE(canvas.BackMode(), TRANSPARENT);
}

void TestChartCanvas::frameReusesImageOfSameSize()
{
    TChartCanvas3D canvas;
    QImage target(80, 60, QImage::Format_RGB32);
    auto frame = [&](int width, int height) {
        const TRect bounds
            = canvas.BeginFrame(&target, nullptr, false, {10, 5, 10 + width, 5 + height});
        canvas.PresentFrame(&target, nullptr, {10, 5, 10 + width, 5 + height});
        return bounds;
    };
    QCOMPARE(frame(40, 30), (TRect {0, 0, 40, 30}));
    QCOMPARE(canvas.ImageCreations(), 1);
    frame(40, 30);
    QCOMPARE(canvas.ImageCreations(), 1);
    frame(41, 30);
    QCOMPARE(canvas.ImageCreations(), 2);
    QCOMPARE(canvas.OffscreenImage().size(), QSize(41, 30));
}

void TestChartCanvas::cacheCopiesOnlyWhenClean()
{
    TChartCanvas3D canvas;
    QImage window(20, 20, QImage::Format_RGB32);
    window.fill(Qt::white);
    QVERIFY(!canvas.RepaintFromCache());

    canvas.BeginFrame(&window, nullptr, false, {0, 0, 20, 20});
    canvas.Brush() = {clRed, bsSolid, {}};
    canvas.FillArea({0, 0, 20, 20});
    canvas.PresentFrame(&window, nullptr, {0, 0, 20, 20});
    QVERIFY(!canvas.IsDirty());
    QCOMPARE(window.pixel(19, 19), qRgb(255, 0, 0));

    QImage other(20, 20, QImage::Format_RGB32);
    other.fill(Qt::white);
    canvas.Attach(&other);
    QVERIFY(canvas.RepaintFromCache());
    canvas.Attach(nullptr);
    QCOMPARE(other.pixel(0, 0), qRgb(255, 0, 0));

    canvas.MarkDirty();
    QVERIFY(!canvas.RepaintFromCache());
}

void TestChartCanvas::bufferingOffDiscardsImage()
{
    TChartCanvas3D canvas;
    QImage window(20, 20, QImage::Format_RGB32);
    canvas.BeginFrame(&window, nullptr, false, {0, 0, 20, 20});
    canvas.PresentFrame(&window, nullptr, {0, 0, 20, 20});
    QVERIFY(!canvas.OffscreenImage().isNull());
    canvas.SetUseOffscreenBuffer(false);
    QVERIFY(canvas.OffscreenImage().isNull());
    QVERIFY(canvas.IsDirty());
    // Unbuffered, the frame is the target rectangle itself.
    QCOMPARE(canvas.BeginFrame(&window, nullptr, false, {3, 4, 20, 20}), (TRect {3, 4, 20, 20}));
    canvas.PresentFrame(&window, nullptr, {3, 4, 20, 20});
}

void TestChartCanvas::monochromeChangeDiscardsImageAndRequestsRepaint()
{
    TChartCanvas3D canvas;
    int requests = 0;
    canvas.SetOnRepaintRequest([&] { ++requests; });
    QImage window(20, 20, QImage::Format_RGB32);
    canvas.BeginFrame(&window, nullptr, false, {0, 0, 20, 20});
    canvas.PresentFrame(&window, nullptr, {0, 0, 20, 20});
    canvas.SetMonochrome(true);
    QCOMPARE(requests, 1);
    QVERIFY(canvas.IsDirty());
    QVERIFY(canvas.OffscreenImage().isNull());
    canvas.SetMonochrome(true);
    QCOMPARE(requests, 1);
}

QTEST_MAIN(TestChartCanvas)
#include "tst_chart_canvas.moc"
