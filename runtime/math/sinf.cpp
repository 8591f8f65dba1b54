// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" float sinf(float x) { return __console::math::trig::sin(x); }
