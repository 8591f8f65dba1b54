// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" float asinf(float x) { return __console::math::trig::asin(x); }
