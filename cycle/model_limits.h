#pragma once
// The temperature range of a property model as the cycle uses it [K]: the
// saturation temperatures the evaporator, condenser and liquid states may
// take, and the highest temperature of the vapour (the discharge limit).
#include "thermo/property_model.h"

namespace cycle {

struct ModelLimits {
    double min_saturation_temperature = 0;
    double max_saturation_temperature = 0;
    double max_temperature = 0;
};

// Classic: -46.51 to 124.95 degC on the saturation line, vapour up to
// 226.85 degC. Reference: the triple point to the critical point, and the
// equations' highest temperature.
ModelLimits LimitsOf(const thermo::PropertyModel& model);

} // namespace cycle
