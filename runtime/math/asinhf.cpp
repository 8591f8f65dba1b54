// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" float asinhf(float x) { return __console::math::trig::asinh(x); }
