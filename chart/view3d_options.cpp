#include "chart/view3d_options.h"

#include "chart/chart_types.h"

void TView3DOptions::Changed()
{
    if (fOnChange)
        fOnChange();
}

void TView3DOptions::SetElevation(int value)
{
    if (StoreChanged(fElevation, value))
        Changed();
}

void TView3DOptions::SetRotation(int value)
{
    if (StoreChanged(fRotation, value))
        Changed();
}

void TView3DOptions::SetPerspective(int value)
{
    if (StoreChanged(fPerspective, value))
        Changed();
}

void TView3DOptions::SetZoom(int value)
{
    if (StoreChanged(fZoom, value))
        Changed();
}

void TView3DOptions::SetZoomText(bool value)
{
    if (StoreChanged(fZoomText, value))
        Changed();
}

void TView3DOptions::SetOrthogonal(bool value)
{
    if (StoreChanged(fOrthogonal, value))
        Changed();
}

void TView3DOptions::SetHorizOffset(int value)
{
    if (StoreChanged(fHorizOffset, value))
        Changed();
}

void TView3DOptions::SetVertOffset(int value)
{
    if (StoreChanged(fVertOffset, value))
        Changed();
}
