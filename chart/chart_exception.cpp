#include "chart/chart_exception.h"

std::string AngleMessage(const char* what)
{
    return std::string(what) + " Angle must be between 0 and 359 degrees";
}

std::string Chart3DPercentMessage(int low, int high)
{
    return "3D effect percent must be between " + std::to_string(low) + " and "
        + std::to_string(high);
}
