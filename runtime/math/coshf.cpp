// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// coshf: (e^x + e^-x)/2 in double-double, in double and rounded once.
extern "C" float coshf(float x) { return __console::math::trig::cosh(x); }
