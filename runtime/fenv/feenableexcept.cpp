// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

#if CONSOLE_FENV_TRAPS
// Enables the traps of e too; the traps enabled before, or -1 where the
// unit refuses them.
extern "C" int feenableexcept(int e)
{
	if (!unit())
		return -1;
	int old = traps();
	return set_traps(old | (e & all)) ? old : -1;
}
#endif
