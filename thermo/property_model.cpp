#include "thermo/property_model.h"

#include "thermo/classic_model.h"
#include "thermo/reference_model.h"

namespace thermo {

const PropertyModel& Model(ModelKind kind)
{
    static const ClassicModel classic;
    static const ReferenceModel reference;
    if (kind == ModelKind::Classic)
        return classic;
    return reference;
}

} // namespace thermo
