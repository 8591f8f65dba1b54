// SPDX-License-Identifier: MIT
// glibc's: the sine and the cosine of one reduction.
#include "trig.hpp"

// sincosf: one reduction by n pi/2 for both, as sin and cos, in double and rounded once.
extern "C" void sincosf(float x, float *s, float *c)
{
	__console::math::trig::sincos(x, s, c);
}
