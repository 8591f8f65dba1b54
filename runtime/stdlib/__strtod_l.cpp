// SPDX-License-Identifier: MIT
#include "float.hpp"

// The C locale's, the only one there is.
extern "C" double __strtod_l(const char *s, char **end, struct __locale_struct *)
{
	__console_float v;
	char *e = __console_strtox(s, &double_format, &v);
	if (end)
		*end = e;
	return to_double(v);
}
