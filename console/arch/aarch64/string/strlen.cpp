// SPDX-License-Identifier: MIT
#include "neon.hpp"

extern "C" decltype(sizeof 0) strlen(const char *s)
{
	return __console::unit::strlen(s);
}
