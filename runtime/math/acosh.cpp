// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// acosh: log(x + sqrt(x^2 - 1)) in double-double, log 2x past 2^28; under 0.51 ulp, as measured.
extern "C" double acosh(double x) { return __console::math::trig::acosh(x); }
