#pragma once
// The point of a line of constant entropy, specific volume or quality at one
// pressure, on either property model. One object serves the lines of one
// family: it keeps what it computed at every pressure it has met (the
// saturation states, the ends of the vapour search), which all lines of the
// family share.
#include <optional>
#include <unordered_map>

#include "diagram/property_lines.h"
#include "thermo/property_model.h"

class LinePoints {
public:
    LinePoints(thermo::ModelKind kind, LineFamily family);

    // The enthalpy [kJ/kg] of the line of `value` (in the units of
    // PropertyLine::value) at p [bar], or empty where the model has no such
    // state or refuses it.
    std::optional<double> EnthalpyAt(double value, double p);

private:
    // Both saturated phases at one pressure, through the state interface.
    struct Saturation {
        thermo::State liquid;
        thermo::State vapour;
    };
    // The superheated vapour of the classic model at one pressure: from the
    // saturation temperature to the model's highest vapour temperature, with
    // the family's property (s [J/(kg K)] or v [m3/kg]) at both ends.
    struct VapourRange {
        double T_low; // K
        double low;
        double high;
    };

    const Saturation* SaturationAt(double p);
    const VapourRange* VapourRangeAt(double p);
    double HottestVolumeAt(double p);
    std::optional<double> Quality(double x, double p);
    std::optional<double> ClassicIsentrope(double s, double p);
    std::optional<double> ClassicIsochore(double v, double p);
    std::optional<double> ReferenceIsentrope(double s, double p);
    std::optional<double> ReferenceIsochore(double v, double p);

    thermo::ModelKind kind_;
    LineFamily family_;
    // By pressure [Pa]; empty where the model refused the pressure.
    std::unordered_map<double, std::optional<Saturation>> saturation_;
    std::unordered_map<double, std::optional<VapourRange>> vapour_ranges_;
    // The reference vapour's v [m3/kg] at the equations' highest temperature.
    std::unordered_map<double, double> hottest_volumes_;
};
