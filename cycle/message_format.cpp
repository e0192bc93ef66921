#include "cycle/message_format.h"

#include <locale>
#include <sstream>

#include "model/units.h"

namespace cycle {

std::string FormatNumber(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(10);
    out << value;
    return out.str();
}

std::string DegC(double T)
{
    return FormatNumber(T - kKelvinOffset) + " degC";
}

std::string Bar(double p)
{
    return FormatNumber(p / kPascalPerBar) + " bar";
}

} // namespace cycle
