// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// The flags of e that are raised.
extern "C" int fetestexcept(int e)
{
	if (!unit())
		return 0;
	return raised() & e & all;
}
