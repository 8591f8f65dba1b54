// SPDX-License-Identifier: MIT
// glibc's: the sine and the cosine of one reduction.
#include "trig.hpp"

#if __LDBL_MANT_DIG__ == 53
extern "C" void sincosl(long double x, long double *s, long double *c)
{
	double ds, dc;
	__console::math::trig::sincos(static_cast<double>(x), &ds, &dc);
	*s = ds;
	*c = dc;
}
#endif
