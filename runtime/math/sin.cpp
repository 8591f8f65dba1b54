// SPDX-License-Identifier: MIT
#include "trig.hpp"

// sin: x less n pi/2 (Cody-Waite below 2^20, Payne-Hanek past), then sin's or cos's minimax
// kernel; under 0.8 ulp, as measured.
extern "C" double sin(double x) { return __console::math::trig::sin(x); }
