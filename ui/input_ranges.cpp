#include "ui/input_ranges.h"

#include "model/units.h"
#include "reference/reference_state.h"

namespace {

constexpr InputRanges kClassicRanges {0.5, 100, -46.51, 124.95, 0.5, 100, -46.51, 226.85, true};

InputRanges ReferenceRanges()
{
    const double triplePressure
        = thermo::Model(thermo::ModelKind::Reference)
              .Update(thermo::InputPair::TX, reference::kTripleTemperature, 0)
              .p;
    return {triplePressure / kPascalPerBar, reference::kCriticalPressure / kPascalPerBar,
        reference::kTripleTemperature - kKelvinOffset,
        reference::kCriticalTemperature - kKelvinOffset, 0.001,
        reference::kMaximumPressure / kPascalPerBar, reference::kTripleTemperature - kKelvinOffset,
        reference::kMaximumTemperature - kKelvinOffset, false};
}

} // namespace

const InputRanges& RangesOf(thermo::ModelKind kind)
{
    if (kind == thermo::ModelKind::Classic)
        return kClassicRanges;
    static const InputRanges reference = ReferenceRanges();
    return reference;
}
