// SPDX-License-Identifier: MIT
// Where long double is double: atan's own.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double atanl(long double x) { return __console::math::trig::atan(static_cast<double>(x)); }
#endif
