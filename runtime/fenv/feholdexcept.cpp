// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Stores the environment in *e, then clears the flags and goes on without
// traps; 0.
extern "C" int feholdexcept(env *e)
{
	if (!unit())
		return 1;
	save(*e);
	change(all, 0);
	set_traps(0);
	return 0;
}
