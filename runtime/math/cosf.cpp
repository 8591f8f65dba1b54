// SPDX-License-Identifier: MIT
#include "trig.hpp"

// cosf: x less n pi/2 (Cody-Waite below 2^20, Payne-Hanek past), then cos's or sin's minimax
// kernel, in double and rounded once.
extern "C" float cosf(float x) { return __console::math::trig::cos(x); }
