#include "ui/output_style.h"

#include "ui/number_edit.h"
#include "ui/window_fonts.h"

#include <QPalette>

void StyleAsOutput(NumberEdit& field)
{
    field.setReadOnly(true);
    field.setFrame(false);
    field.setFont(WindowFont(11, QFont::Bold));
    QPalette colours = field.palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 255));
    field.setPalette(colours);
    field.SetColor(field.palette().color(QPalette::Window));
}
