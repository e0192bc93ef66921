#pragma once

class NumberEdit;

// The look of the windows' result fields: read-only, no frame, bold blue text
// on the window face colour. The main window's groups style theirs the same
// way (field_groups.cpp keeps a copy of its own).
void StyleAsOutput(NumberEdit& field);
