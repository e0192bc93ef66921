#pragma once
#include <stdexcept>
#include <string>

// Raised by chart property setters that refuse a value; the property keeps
// its old value.
class ChartException : public std::runtime_error {
public:
    explicit ChartException(const std::string& message)
        : std::runtime_error(message)
    { }
};

// Raised by axis property setters.
class AxisException : public std::runtime_error {
public:
    explicit AxisException(const std::string& message)
        : std::runtime_error(message)
    { }
};

// The fixed messages of the chart setters.
namespace ChartMessages {
inline constexpr const char* LogDateTime = "DateTime Axis cannot be Logarithmic";
inline constexpr const char* LogMinMax = "Logarithmic Axis Min and Max values should be >= 0";
inline constexpr const char* LogBase = "Axis Logarithmic Base should be >= 2";
inline constexpr const char* LabelsSeparation = "Labels Separation % must be greater than 0";
inline constexpr const char* Increment = "Axis increment must be >= 0";
inline constexpr const char* MinimumAboveMaximum = "Axis Minimum Value must be <= Maximum";
inline constexpr const char* MaximumBelowMinimum = "Axis Maximum Value must be >= Minimum";
inline constexpr const char* AxisLabelsName = "Axis Labels";
inline constexpr const char* AxisTitleName = "Axis Title";
inline constexpr const char* PointerSize = "Pointer size must be greater than zero";
inline constexpr const char* MaxPointsPerPage = "MaxPointsPerPage must be >= 0";
} // namespace ChartMessages

// "%s Angle must be between 0 and 359 degrees"
std::string AngleMessage(const char* what);
// "3D effect percent must be between %d and %d"
std::string Chart3DPercentMessage(int low, int high);
