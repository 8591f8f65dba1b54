// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double acos(double x) { return __console::math::trig::acos(x); }
