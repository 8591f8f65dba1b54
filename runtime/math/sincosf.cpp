// SPDX-License-Identifier: MIT
// glibc's: the sine and the cosine of one reduction.
#include "trig.hpp"

extern "C" void sincosf(float x, float *s, float *c)
{
	__console::math::trig::sincos(x, s, c);
}
