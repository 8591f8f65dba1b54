// SPDX-License-Identifier: MIT
#include "strto.hpp"

// A minus sign negates the value, as an unsigned one.
extern "C" unsigned long long strtoull(const char *s, char **end, int base)
{
	return __console_strto_as<unsigned long long, unsigned long long>(s, end, base, ~0ull, ~0ull);
}
