// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double cos(double x) { return __console::math::trig::cos(x); }
