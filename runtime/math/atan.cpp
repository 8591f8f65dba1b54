// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double atan(double x) { return __console::math::trig::atan(x); }
