#include "ui/main_window.h"

#include "ui/number_edit.h"

// Empties the eight saturation outputs, liquid first, then vapour.
void TForm1::Clear_sat()
{
    for (NumberEdit* output : {Edit3, Edit4, Edit5, Edit6, Edit14, Edit15, Edit16, Edit17})
        output->setText(QString());
}

// The saturated state at the focused input; it stays empty until the liquid
// and vapour property functions are in place.
void TForm1::Calc_Bubble()
{
}
