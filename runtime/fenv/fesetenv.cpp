// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Installs *e, or FE_DFL_ENV's (FE_NOMASK_ENV's where glibc has it); 0.
extern "C" int fesetenv(const env *e)
{
	if (!unit())
		return 1;
	set(e);
	return 0;
}
