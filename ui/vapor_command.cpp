#include "ui/main_window.h"

#include "ui/number_edit.h"

// Empties the five vapour outputs.
void TForm1::Clear_vap()
{
    for (NumberEdit* output : {Edit9, Edit10, Edit11, Edit12, Edit13})
        output->setText(QString());
}

// The superheated state at the two vapour inputs; it stays empty until the
// vapour property functions are in place.
void TForm1::Calc_Vapor()
{
}
