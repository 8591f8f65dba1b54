// SPDX-License-Identifier: MIT
// Where long double is double: acos's own.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double acosl(long double x) { return __console::math::trig::acos(static_cast<double>(x)); }
#endif
