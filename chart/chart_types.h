#pragma once
#include <QColor>

#include <cstdint>

// Colour code: 0x00BBGGRR for plain colours. System colours carry the high
// bit and a system colour index in the low byte; clDefault and clNone are
// markers, not colours.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;

// A colour not chosen; passed with a new point it stands for the series colour.
inline constexpr TColor clDefault = 0x20000000;
// A null point: neither drawn nor marked.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;

// The colour code of a plain RGB triple.
constexpr TColor RGBColor(int r, int g, int b)
{
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Plain RGB of a colour code; system colours resolve to the usual light
// desktop scheme (button face 240, shadow 160, highlight white).
QRgb ColorToRgb(TColor color);
QColor ToQColor(TColor color);

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Integer pixel rectangle; Right and Bottom exclusive unless an operation says otherwise.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The overlap of two rectangles; empty (all zero) when they do not overlap.
TRect IntersectRects(const TRect& a, const TRect& b);

// a * b / c in 64 bits, rounded to the nearest integer with halves away from
// zero (3 % of 758 = 22.74 -> 23, 4 % of 616 = 24.64 -> 25). c = 0 gives -1.
int MulDiv(int a, int b, int c);

// A double to the nearest integer, halves to the even neighbour (2.5 -> 2,
// 3.5 -> 4), as pixel positions are rounded; clamped to the int range.
int RoundHalfEven(double value);

// Store value into field when it differs; true when it changed. Property
// setters use it to request a repaint only on a real change.
template <class T, class U> bool StoreChanged(T& field, const U& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
