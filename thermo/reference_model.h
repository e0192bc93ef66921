#pragma once
// The reference equations (reference/) behind the state interface: every
// input pair, in and out of the two-phase dome, over the equations' range.
#include <string_view>

#include "thermo/property_model.h"

namespace thermo {

class ReferenceModel final : public PropertyModel {
public:
    ModelKind Kind() const override { return ModelKind::Reference; }
    std::string_view Name() const override { return "reference"; }
    State Update(InputPair pair, double first, double second) const override;
};

} // namespace thermo
