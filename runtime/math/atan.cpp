// SPDX-License-Identifier: MIT
#include "trig.hpp"

// atan: atan(j/16) from a table plus Taylor's atan of the rest, 1/x past 1; under 0.51 ulp, as
// measured.
extern "C" double atan(double x) { return __console::math::trig::atan(x); }
