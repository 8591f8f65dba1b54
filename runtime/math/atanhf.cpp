// SPDX-License-Identifier: MIT
#include "hyper.hpp"

extern "C" float atanhf(float x) { return __console::math::trig::atanh(x); }
