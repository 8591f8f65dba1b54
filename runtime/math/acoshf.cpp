// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// acoshf: log(x + sqrt(x^2 - 1)), log 2x past 2^28, rounded to float on return.
extern "C" float acoshf(float x) { return __console::math::trig::acosh(x); }
