// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double asin(double x) { return __console::math::trig::asin(x); }
