// SPDX-License-Identifier: MIT
// Where long double is double: atanh's own.
#include "hyper.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double atanhl(long double x) { return __console::math::trig::atanh(static_cast<double>(x)); }
#endif
