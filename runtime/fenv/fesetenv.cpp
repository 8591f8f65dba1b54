// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Installs *e, or FE_DFL_ENV's (FE_NOMASK_ENV's where glibc has it); 0, or
// the enables the unit dropped where glibc reads them back.
extern "C" int fesetenv(const env *e)
{
	if (!unit())
		return 1;
	return set(e);
}
