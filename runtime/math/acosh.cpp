// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" double acosh(double x) { return __console::math::trig::acosh(x); }
