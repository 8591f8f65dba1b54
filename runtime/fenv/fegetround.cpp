// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// The rounding mode.
extern "C" int fegetround()
{
	if (!unit())
		return nearest;
	return round();
}
