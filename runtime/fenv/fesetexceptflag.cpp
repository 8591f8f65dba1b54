// SPDX-License-Identifier: MIT
#include "env.hpp"

using namespace __console::fenv;

// The flags of e set as *f has them, raising no trap; 0.
extern "C" int fesetexceptflag(const except_t *f, int e)
{
	if (!unit())
		return e != 0;
	e &= all;
	change(e, static_cast<int>(*f) & e);
	return 0;
}
