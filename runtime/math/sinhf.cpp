// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" float sinhf(float x) { return __console::math::trig::sinh(x); }
