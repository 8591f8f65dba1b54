// SPDX-License-Identifier: MIT
#include "float.hpp"

// The C locale's, the only one there is, by the name that libstdc++ calls;
// strtold_l itself a weak alias.
extern "C" long double __strtold_l(const char *s, char **end, struct __locale_struct *)
{
	__console_float v;
	char *e = __console_strtox(s, &long_double_format, &v);
	if (end)
		*end = e;
	return to_long_double(v);
}

extern "C" [[gnu::weak, gnu::alias("__strtold_l")]] long double strtold_l(const char *, char **, struct __locale_struct *);
