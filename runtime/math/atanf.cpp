// SPDX-License-Identifier: MIT
#include "trig.hpp"

// atanf: atan(j/16) from a table plus Taylor's atan of the rest, 1/x past 1, in double and
// rounded once.
extern "C" float atanf(float x) { return __console::math::trig::atan(x); }
