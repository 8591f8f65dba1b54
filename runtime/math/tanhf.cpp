// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// tanhf: Taylor's sinh over cosh below 1/2, 1 - 2/(e^2x + 1) in double-double to 22, in double
// and rounded once.
extern "C" float tanhf(float x) { return __console::math::trig::tanh(x); }
