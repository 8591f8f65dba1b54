// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Raises the exceptions of e, as operations would; 0.
extern "C" int feraiseexcept(int e)
{
	if (!unit())
		return e != 0;
	raise_all(e);
	return 0;
}
