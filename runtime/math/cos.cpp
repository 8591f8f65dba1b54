// SPDX-License-Identifier: MIT
#include "trig.hpp"

// cos: x less n pi/2 (Cody-Waite below 2^20, Payne-Hanek past), then cos's or sin's minimax
// kernel; under 0.8 ulp, as measured.
extern "C" double cos(double x) { return __console::math::trig::cos(x); }
