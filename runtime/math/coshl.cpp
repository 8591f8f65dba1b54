// SPDX-License-Identifier: MIT
// Where long double is double: cosh's own.
#include "hyper.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double coshl(long double x) { return __console::math::trig::cosh(static_cast<double>(x)); }
#endif
