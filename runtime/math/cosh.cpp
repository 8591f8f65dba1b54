// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" double cosh(double x) { return __console::math::trig::cosh(x); }
