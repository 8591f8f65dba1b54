// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" double atanh(double x) { return __console::math::trig::atanh(x); }
