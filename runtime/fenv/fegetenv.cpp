// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Stores the environment in *e; 0.
extern "C" int fegetenv(env *e)
{
	if (!unit())
		return 1;
	save(*e);
	return 0;
}
