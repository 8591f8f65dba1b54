// SPDX-License-Identifier: MIT
#include "trig.hpp"

// asinf: atan(x / sqrt(1 - x^2)) in double-double, (1 - x)(1 + x) exact, in double and rounded
// once.
extern "C" float asinf(float x) { return __console::math::trig::asin(x); }
