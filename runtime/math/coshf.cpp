// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" float coshf(float x) { return __console::math::trig::cosh(x); }
