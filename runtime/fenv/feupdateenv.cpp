// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Installs *e, then raises the exceptions that were raised before; 0.
extern "C" int feupdateenv(const env *e)
{
	if (!unit())
		return 1;
	int f = raised();
	set(e);
	raise_all(f);
	return 0;
}
