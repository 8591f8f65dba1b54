// SPDX-License-Identifier: MIT
#include "float.hpp"

// The C locale's, the only one there is, by the name that libstdc++ calls;
// strtod_l itself a weak alias.
extern "C" double __strtod_l(const char *s, char **end, struct __locale_struct *)
{
	__console_float v;
	char *e = __console_strtox(s, &double_format, &v);
	if (end)
		*end = e;
	return to_double(v);
}

extern "C" [[gnu::weak, gnu::alias("__strtod_l")]] double strtod_l(const char *, char **, struct __locale_struct *);
