// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" double strtod(const char *s, char **end)
{
	__console_float v;
	// e is s itself where no number is found, which tells the caller so.
	char *e = __console_strtox(s, &double_format, &v);
	if (end)
		*end = e;
	return to_double(v);
}
