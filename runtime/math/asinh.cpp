// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// asinh: log(x + sqrt(x^2 + 1)) in double-double, log 2x past 2^28.
extern "C" double asinh(double x) { return __console::math::trig::asinh(x); }
