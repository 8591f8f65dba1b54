// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// sinhf: Taylor to x^19 below 1, (e^x - e^-x)/2 in double-double past, in double and rounded once.
extern "C" float sinhf(float x) { return __console::math::trig::sinh(x); }
