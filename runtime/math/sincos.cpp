// SPDX-License-Identifier: MIT
// glibc's: the sine and the cosine of one reduction.
#include "trig.hpp"

extern "C" void sincos(double x, double *s, double *c)
{
	__console::math::trig::sincos(x, s, c);
}
