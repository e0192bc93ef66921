#pragma once

class NumberEdit;

// The look of the windows' result fields: read-only, no frame, bold blue text
// on the window face colour.
void StyleAsOutput(NumberEdit& field);
