// SPDX-License-Identifier: MIT
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
// Where long double is double: atan2's own, the casts changing no value.
extern "C" long double atan2l(long double y, long double x)
{
	return static_cast<long double>(__console::math::trig::atan2(static_cast<double>(y), static_cast<double>(x)));
}
#endif
