// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" long double strtold(const char *s, char **end)
{
	__console_float v;
	// The format sets the precision and how many decimal digits are kept.
	char *e = __console_strtox(s, &long_double_format, &v);
	if (end)
		*end = e;
	return to_long_double(v);
}
