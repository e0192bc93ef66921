#pragma once
// The value of a double after `count` additions of `step`, each rounded to
// double, without making the additions one by one.
#include <cstdint>

// Returns fl(...fl(fl(start + step) + step)... + step) with `count` additions,
// bit for bit. Fast for start > 0 and step > 0: the cost grows with the
// number of binades crossed, not with count. Other arguments are added one
// by one.
double AddRepeatedly(double start, double step, std::uint64_t count);
