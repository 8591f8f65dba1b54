// SPDX-License-Identifier: MIT
#include "hyper.hpp"

// atanhf: log((1 + x) / (1 - x)) / 2 in double-double, in double and rounded once.
extern "C" float atanhf(float x) { return __console::math::trig::atanh(x); }
