// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// Rounds by mode r; 0, or glibc's failure where r is none of the unit's.
extern "C" int fesetround(int r)
{
	if (!unit())
		return r != nearest;
	if (!valid(r))
		return bad_round(r);
	set_round(r);
	return 0;
}
