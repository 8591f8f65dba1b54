// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

#if CONSOLE_FENV_TRAPS
// Disables the traps of e; the traps enabled before, or -1 without a unit.
extern "C" int fedisableexcept(int e)
{
	if (!unit())
		return -1;
	int old = traps();
	set_traps(old & ~(e & all));
	return old;
}
#endif
