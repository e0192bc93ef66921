#include "cycle/model_limits.h"

#include "reference/reference_state.h"
#include "thermo/classic_ranges.h"

namespace cycle {

ModelLimits LimitsOf(const thermo::PropertyModel& model)
{
    if (model.Kind() == thermo::ModelKind::Classic) {
        return {thermo::classic::kMinTemperature, thermo::classic::kMaxSaturationTemperature,
            thermo::classic::kMaxVapourTemperature};
    }
    return {reference::kTripleTemperature, reference::kCriticalTemperature,
        reference::kMaximumTemperature};
}

} // namespace cycle
