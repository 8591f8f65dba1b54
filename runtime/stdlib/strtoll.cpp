// SPDX-License-Identifier: MIT
#include "strto.hpp"

extern "C" long long strtoll(const char *s, char **end, int base)
{
	// Limits are unsigned magnitudes, as that of LLONG_MIN does not fit long long.
	return __console_strto_as<long long, unsigned long long>(s, end, base, __LONG_LONG_MAX__,
		__LONG_LONG_MAX__ + 1ull);
}
