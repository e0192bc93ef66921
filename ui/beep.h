#pragma once
#include <functional>

// The system's default beep, sounded whenever an entry field refuses a key.
// Every beep of the program goes through Beep(), so that a test can replace
// the sound by a counter with SetBeepHandler.
void Beep();

// Installs the function Beep() calls (an empty one restores the system beep)
// and returns the previous one.
std::function<void()> SetBeepHandler(std::function<void()> handler);
