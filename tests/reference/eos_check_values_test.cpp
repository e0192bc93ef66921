// The equation of state against the computed values its authors publish for
// checking implementations: Gao, Wu, Bell, Harvey and Lemmon, J. Phys. Chem.
// Ref. Data 52, 013102 (2023), Table 7 (p. 24), as transcribed in pychemqt's
// test suite (lib/mEoS/NH3.py, test_gao). Molar units and the paper's own
// reference state; each value is compared to the digits printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "reference/eos_properties.h"

namespace reference {
namespace {

struct CheckRow {
    double T;       // K
    double rho;     // mol/dm3
    const char* p;  // MPa
    const char* cv; // J/(mol K)
    const char* cp; // J/(mol K)
    const char* w;  // m/s
    const char* h;  // kJ/mol
    const char* s;  // J/(mol K); empty at zero density, where it is infinite
};

const CheckRow kTable7[] = {
    {200, 50, "555.5631", "56.15976", "74.22262", "2940.432", "9.541211", "-11.61817"},
    {250, 42, "108.7263", "50.25907", "72.04765", "2049.168", "5.715934", "14.26145"},
    {320, 35, "27.63275", "46.95882", "78.92022", "1370.446", "9.831787", "36.06050"},
    {380, 26, "8.174128", "47.82965", "125.1971", "668.5456", "15.45317", "53.81385"},
    {405, 16.5, "11.25287", "77.13442", "4137.738", "247.2696", "20.13541", "65.30611"},
    {406, 13.696, "11.45246", "103.0508", "52943.69", "225.4458", "21.30410", "68.15535"},
    {225, 0, "0", "25.60265", "33.91711", "381.4709", "26.38996", ""},
    {275, 0.2, "0.4270652", "32.60471", "45.39676", "402.6253", "27.46383", "104.2956"},
    {325, 0.95, "2.093496", "40.68660", "65.25439", "402.2104", "27.92681", "94.19375"},
    {375, 3, "6.044096", "48.91890", "111.3738", "379.4300", "27.45404", "86.36105"},
    {405, 10, "11.22040", "77.15007", "2051.793", "286.2398", "23.20689", "72.89756"},
    {520, 1.5, "5.968880", "36.52118", "49.38647", "538.8044", "36.23166", "106.6103"},
    {520, 13.696, "35.83377", "43.66588", "98.36082", "555.4454", "28.71997", "80.49762"},
    {520, 20, "56.30750", "43.81573", "87.32996", "741.1842", "26.48937", "73.89537"},
    {620, 5.5, "24.38934", "41.29819", "61.81978", "588.0372", "38.40927", "100.0682"},
    {620, 14, "58.52754", "43.50218", "75.46188", "692.5867", "34.49909", "87.78122"},
    {620, 45, "1355.431", "50.78124", "64.36735", "3201.084", "50.78325", "54.81426"},
};

// Half a unit in the last printed digit of `printed`.
double HalfUnit(const char* printed)
{
    const char* point = std::strchr(printed, '.');
    const int decimals = point ? static_cast<int>(std::strlen(point + 1)) : 0;
    return 0.5 * std::pow(10.0, -decimals);
}

void ExpectPrinted(const char* what, double computed, const char* printed)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(computed, std::stod(printed), HalfUnit(printed)) << "printed " << printed;
}

class PaperCheckValues : public ::testing::TestWithParam<CheckRow> { };

TEST_P(PaperCheckValues, PropertiesMatchThePrintedDigits)
{
    const CheckRow row = GetParam();
    const EosProperties e = PropertiesAt(row.T, row.rho * 1e3 * kMolarMass);
    ExpectPrinted("p [MPa]", e.p / 1e6, row.p);
    ExpectPrinted("cv [J/(mol K)]", e.cv * kMolarMass, row.cv);
    ExpectPrinted("cp [J/(mol K)]", e.cp * kMolarMass, row.cp);
    ExpectPrinted("w [m/s]", e.w, row.w);
    ExpectPrinted("h [kJ/mol]", (e.h - kIirEnthalpyOffset) * kMolarMass / 1e3, row.h);
    if (*row.s)
        ExpectPrinted("s [J/(mol K)]", (e.s - kIirEntropyOffset) * kMolarMass, row.s);
}

std::string RowName(const ::testing::TestParamInfo<CheckRow>& info)
{
    char name[48];
    std::snprintf(name, sizeof name, "T%.0f_rho%.0f_%03.0f", info.param.T,
        std::floor(info.param.rho), 1000 * (info.param.rho - std::floor(info.param.rho)));
    return name;
}

INSTANTIATE_TEST_SUITE_P(GaoTable7, PaperCheckValues, ::testing::ValuesIn(kTable7), RowName);

} // namespace
} // namespace reference
