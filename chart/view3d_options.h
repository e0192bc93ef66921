#pragma once
#include <functional>

// The 3-D projection settings of a chart. They have no effect on a 2-D chart;
// they exist with their defaults as part of the chart's state.
class TView3DOptions {
public:
    explicit TView3DOptions(std::function<void()> onChange = {})
        : fOnChange(std::move(onChange))
    { }

    int Elevation() const { return fElevation; }
    void SetElevation(int value);
    int Rotation() const { return fRotation; }
    void SetRotation(int value);
    int Perspective() const { return fPerspective; }
    void SetPerspective(int value);
    int Zoom() const { return fZoom; }
    void SetZoom(int value);
    bool ZoomText() const { return fZoomText; }
    void SetZoomText(bool value);
    bool Orthogonal() const { return fOrthogonal; }
    void SetOrthogonal(bool value);
    int HorizOffset() const { return fHorizOffset; }
    void SetHorizOffset(int value);
    int VertOffset() const { return fVertOffset; }
    void SetVertOffset(int value);

private:
    void Changed();

    int fElevation = 345;
    int fRotation = 345;
    int fPerspective = 15;
    int fZoom = 100;
    bool fZoomText = true;
    bool fOrthogonal = true;
    int fHorizOffset = 0;
    int fVertOffset = 0;
    std::function<void()> fOnChange;
};
