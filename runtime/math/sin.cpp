// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double sin(double x) { return __console::math::trig::sin(x); }
