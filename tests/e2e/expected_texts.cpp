// Prints, as "EditN=text" lines, what the main window's fields must show for
// the states the end-to-end test types: the saturation state at 20 degC, the
// saturation state at 100 bar and the vapour at 1 bar and 20 degC. The texts
// come from the property model and FormatSignificant in the locale of the
// environment, so the test compares the window with the model, not with
// numbers copied from an earlier run.
#include "model/liquid.h"
#include "model/saturation.h"
#include "model/vapor.h"
#include "ui/format_significant.h"

#include <QString>

#include <cstdio>

namespace {

constexpr double kPascalPerBar = 100000;
constexpr double kKelvinOffset = 273.15;

void Print(const char* field, double value, int digits)
{
    std::printf("%s=%s\n", field, FormatSignificant(value, digits).toUtf8().constData());
}

// The saturated liquid and vapour at T [K], p [Pa]: the eight outputs of the
// saturation group.
void PrintSaturationOutputs(double p, double T)
{
    Print("Edit3", LiquidEnthalpy(T), 5);
    Print("Edit4", 1 / LiquidDensity(T), 5);
    Print("Edit5", LiquidViscosity(T), 5);
    Print("Edit6", LiquidConductivity(T), 5);
    Print("Edit14", VaporEnthalpy(p, T), 5);
    Print("Edit15", VaporSpecificVolume(p, T), 5);
    Print("Edit16", VaporViscosity(p, T), 5);
    Print("Edit17", VaporConductivity(p, T), 5);
}

} // namespace

int main()
{
    // 20 degC typed into Edit2: Edit1 gets the saturation pressure in bar.
    const double T20 = 20 + kKelvinOffset;
    const double p20 = SaturationPressure(T20);
    Print("Edit1", p20 / kPascalPerBar, 5);
    PrintSaturationOutputs(p20, T20);

    // 100 bar typed into Edit1: Edit2 gets the saturation temperature in degC.
    const double T100 = SaturationTemperature(100 * kPascalPerBar);
    Print("Edit2@100bar", T100 - kKelvinOffset, 4);

    // The vapour at 1 bar and 20 degC.
    const double p = 1 * kPascalPerBar;
    Print("Edit9", VaporEnthalpy(p, T20), 5);
    Print("Edit10", VaporEntropy(p, T20), 5);
    Print("Edit11", VaporSpecificVolume(p, T20), 5);
    Print("Edit12", VaporViscosity(p, T20), 5);
    Print("Edit13", VaporConductivity(p, T20), 5);
    return 0;
}
