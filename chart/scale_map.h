#pragma once

// The mapping between the values of an axis and its pixels: a plain value,
// copied freely and used without any widget. On a horizontal axis values
// grow to the right, on a vertical one upward (toward smaller pixel
// coordinates); Inverted turns either round. A logarithmic map is linear in
// the natural logarithm of the value.
class ScaleMap {
public:
    void SetScale(double minimum, double maximum);
    void SetPixels(int start, int end);
    void SetHorizontal(bool value) { fHorizontal = value; }
    void SetLogarithmic(bool value) { fLogarithmic = value; }
    void SetInverted(bool value) { fInverted = value; }

    double Min() const { return fMin; }
    double Max() const { return fMax; }
    double Range() const { return fRange; }
    int PixelStart() const { return fPixelStart; }
    int PixelEnd() const { return fPixelEnd; }
    int PixelLength() const { return fPixelLength; }
    int PixelCenter() const { return fPixelCenter; }
    bool Horizontal() const { return fHorizontal; }
    bool Logarithmic() const { return fLogarithmic; }
    bool Inverted() const { return fInverted; }

    // The offset from the pixel end the value counts from, rounded halves to
    // even. An empty range, and an offset of 2^31 pixels or more, give the
    // centre pixel; on a logarithmic map a value <= 0 sits at the scale's
    // low end on screen.
    int ValueToPixel(double value) const;
    // A map with no pixels (length < 1) gives 0; on a logarithmic map the
    // end pixels give exactly the scale ends.
    double PixelToValue(int pixel) const;
    // The pixel position of a value before rounding and without the limit:
    // a value far outside the scale lies as far outside the pixel ends (or
    // infinitely far, or NaN, as the arithmetic gives).
    double PixelPosition(double value) const;

private:
    // Where a value lies before rounding: a fixed pixel (the centre of an
    // empty scale; the end a value <= 0 takes on a logarithmic one), or an
    // offset from the start pixel or back from the end pixel.
    struct Position {
        bool fixed;
        int pixel;
        double offset;
        bool fromStart;
    };
    Position PositionOf(double value) const;

    double fMin = 0;
    double fMax = 0;
    double fRange = 0;
    int fPixelStart = 0;
    int fPixelEnd = 0;
    int fPixelLength = 0;
    int fPixelCenter = 0;
    bool fHorizontal = true;
    bool fLogarithmic = false;
    bool fInverted = false;
};
