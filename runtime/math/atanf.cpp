// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" float atanf(float x) { return __console::math::trig::atan(x); }
