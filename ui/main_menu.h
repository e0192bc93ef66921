#pragma once

class QMenu;

// Shows a menu's separators only between items: a separator that would
// stand first, last, or right after another separator is hidden. Invisible
// items do not count as items.
void HideStraySeparators(QMenu& menu);
