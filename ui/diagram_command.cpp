#include "ui/main_window.h"

// Fills the chart with the saturation dome and the isotherms; the chart area
// stays empty until the chart control and its series exist.
void TForm1::Diagramm()
{
}
