// SPDX-License-Identifier: MIT
#include "trig.hpp"

// tanf: x less n pi/2, then sine over cosine (or its negated inverse) in double-double, in
// double and rounded once.
extern "C" float tanf(float x) { return __console::math::trig::tan(x); }
