// SPDX-License-Identifier: MIT
#include "float.hpp"

extern "C" float strtof(const char *s, char **end)
{
	__console_float v;
	// Rounded once, straight to float_format; going through double could round twice.
	char *e = __console_strtox(s, &float_format, &v);
	if (end)
		*end = e;
	return to_float(v);
}
