// The output module's entry from a build whose table is of another version.
#include "output/output_module.h"

extern "C" Q_DECL_EXPORT const R717OutputModule* r717_output_module()
{
    static const R717OutputModule module {
        R717OutputModule::kVersion + 1, nullptr, nullptr, nullptr};
    return &module;
}
