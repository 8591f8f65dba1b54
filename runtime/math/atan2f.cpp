// SPDX-License-Identifier: MIT
#include "trig.hpp"

// atan2f: atan of the smaller ratio in double-double, then by quadrant, in double and rounded once.
extern "C" float atan2f(float y, float x)
{
	return static_cast<float>(__console::math::trig::atan2(static_cast<float>(y), static_cast<float>(x)));
}
