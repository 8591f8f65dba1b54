// SPDX-License-Identifier: MIT
// Where long double is double: sin's own.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double sinl(long double x) { return __console::math::trig::sin(static_cast<double>(x)); }
#endif
