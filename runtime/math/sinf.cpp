// SPDX-License-Identifier: MIT
#include "trig.hpp"

// sinf: x less n pi/2 (Cody-Waite below 2^20, Payne-Hanek past), then sin's or cos's minimax
// kernel, in double and rounded once.
extern "C" float sinf(float x) { return __console::math::trig::sin(x); }
