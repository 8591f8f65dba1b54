// SPDX-License-Identifier: MIT
#include "strto.hpp"

// A minus sign negates the value, as an unsigned one.
extern "C" unsigned long strtoul(const char *s, char **end, int base)
{
	return __console_strto_as<unsigned long, unsigned long>(s, end, base, ~0ul, ~0ul);
}
