#pragma once
// The classic model (model/) behind the state interface: the saturated liquid
// and vapour by pressure or temperature, and the superheated vapour by
// pressure and temperature, over the window's ranges (classic_ranges.h).
// Every other state is refused with a StateError saying what is covered.
#include <string_view>

#include "thermo/property_model.h"

namespace thermo {

class ClassicModel final : public PropertyModel {
public:
    ModelKind Kind() const override { return ModelKind::Classic; }
    std::string_view Name() const override { return "classic"; }
    State Update(InputPair pair, double first, double second) const override;
};

} // namespace thermo
