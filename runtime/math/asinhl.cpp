// SPDX-License-Identifier: MIT
// Where long double is double: asinh's own.
#include "hyper.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double asinhl(long double x) { return __console::math::trig::asinh(static_cast<double>(x)); }
#endif
