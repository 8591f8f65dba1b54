// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" float tanf(float x) { return __console::math::trig::tan(x); }
