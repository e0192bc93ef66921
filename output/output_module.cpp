// The module's entry: the table of its functions.
#include "output/output_functions.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const R717OutputModule* r717_output_module()
{
    static const R717OutputModule module {
        R717OutputModule::kVersion, &WriteSvgDrawing, &SetUpPrinter, &ShowPrintPreview};
    return &module;
}
