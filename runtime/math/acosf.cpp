// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" float acosf(float x) { return __console::math::trig::acos(x); }
