// SPDX-License-Identifier: MIT
// Where long double is double: cos's own.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double cosl(long double x) { return __console::math::trig::cos(static_cast<double>(x)); }
#endif
