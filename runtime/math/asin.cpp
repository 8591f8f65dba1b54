// SPDX-License-Identifier: MIT
#include "trig.hpp"

// asin: atan(x / sqrt(1 - x^2)) in double-double, (1 - x)(1 + x) exact; under 0.51 ulp, as
// measured.
extern "C" double asin(double x) { return __console::math::trig::asin(x); }
