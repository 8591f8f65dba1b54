// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" float tanhf(float x) { return __console::math::trig::tanh(x); }
