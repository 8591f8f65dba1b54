// SPDX-License-Identifier: MIT
// Where long double is double: tan's own.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" long double tanl(long double x) { return __console::math::trig::tan(static_cast<double>(x)); }
#endif
