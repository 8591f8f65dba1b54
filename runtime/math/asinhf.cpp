// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// asinhf: log(x + sqrt(x^2 + 1)) in double-double, log 2x past 2^28, in double and rounded once.
extern "C" float asinhf(float x) { return __console::math::trig::asinh(x); }
