// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// cosh: (e^x + e^-x)/2 in double-double; under 0.51 ulp, as measured.
extern "C" double cosh(double x) { return __console::math::trig::cosh(x); }
