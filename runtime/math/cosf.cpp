// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" float cosf(float x) { return __console::math::trig::cos(x); }
