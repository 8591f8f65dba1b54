// SPDX-License-Identifier: MIT
#include "trig.hpp"

// acosf: atan(sqrt(1 - x^2) / x) in double-double, pi less it below 0, in double and rounded once.
extern "C" float acosf(float x) { return __console::math::trig::acos(x); }
