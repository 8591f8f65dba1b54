// SPDX-License-Identifier: MIT
// Where long double is double: tanh's own.
#include "hyper.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double tanhl(long double x) { return __console::math::trig::tanh(static_cast<double>(x)); }
#endif
