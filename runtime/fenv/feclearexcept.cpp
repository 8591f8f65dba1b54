// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Drops the flags of e; 0, or nonzero where there is no unit and e is not 0.
extern "C" int feclearexcept(int e)
{
	if (!unit())
		return e != 0;
	change(e & all, 0);
	return 0;
}
