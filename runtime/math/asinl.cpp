// SPDX-License-Identifier: MIT
// Where long double is double: asin's own.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double asinl(long double x) { return __console::math::trig::asin(static_cast<double>(x)); }
#endif
