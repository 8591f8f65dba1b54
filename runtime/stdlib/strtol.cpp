// SPDX-License-Identifier: MIT
#include "strto.hpp"

extern "C" long strtol(const char *s, char **end, int base)
{
	// The negative limit is one more, so LONG_MIN parses without ERANGE.
	return __console_strto_as<long, unsigned long>(s, end, base, __LONG_MAX__, __LONG_MAX__ + 1ul);
}
