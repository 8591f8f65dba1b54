// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Stores the flags of e that are raised in *f; 0.
extern "C" int fegetexceptflag(except_t *f, int e)
{
	if (!unit())
		return 1;
	*f = static_cast<except_t>(raised() & e & all);
	return 0;
}
