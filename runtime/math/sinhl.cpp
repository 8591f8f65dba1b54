// SPDX-License-Identifier: MIT
// Where long double is double: sinh's own.
#include "hyper.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double sinhl(long double x) { return __console::math::trig::sinh(static_cast<double>(x)); }
#endif
