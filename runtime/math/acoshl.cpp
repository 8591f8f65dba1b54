// SPDX-License-Identifier: MIT
// Where long double is double: acosh's own.
#include "hyper.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double acoshl(long double x) { return __console::math::trig::acosh(static_cast<double>(x)); }
#endif
