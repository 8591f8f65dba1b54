// SPDX-License-Identifier: MIT
#include "trig.hpp"

extern "C" double atan2(double y, double x)
{
	return static_cast<double>(__console::math::trig::atan2(static_cast<double>(y), static_cast<double>(x)));
}
