// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" double tanh(double x) { return __console::math::trig::tanh(x); }
