// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

#if CONSOLE_FENV_TRAPS
// The exceptions whose traps are enabled.
extern "C" int fegetexcept()
{
	if (!unit())
		return 0;
	return traps();
}
#endif
