// SPDX-License-Identifier: MIT
#include "trig.hpp"

// tan: x less n pi/2, then sine over cosine (or its negated inverse) in double-double; under 0.9
// ulp, as measured.
extern "C" double tan(double x) { return __console::math::trig::tan(x); }
