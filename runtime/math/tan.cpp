// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double tan(double x) { return __console::math::trig::tan(x); }
