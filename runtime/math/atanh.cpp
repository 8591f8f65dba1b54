// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// atanh: log((1 + x) / (1 - x)) / 2 in double-double; under 0.51 ulp, as measured.
extern "C" double atanh(double x) { return __console::math::trig::atanh(x); }
