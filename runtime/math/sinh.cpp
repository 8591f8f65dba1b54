// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" double sinh(double x) { return __console::math::trig::sinh(x); }
