// SPDX-License-Identifier: MIT
// The mapping a name stands for, for towctrans: as glibc's, a pointer to
// its table; null for a name that is no mapping.
#include "ctype/ctype.hpp"

extern "C" const int *wctrans(const char *name)
{
	if (!strcmp(name, "tolower"))
		return __console_ctype.lower + 128;
	if (!strcmp(name, "toupper"))
		return __console_ctype.upper + 128;
	return nullptr;
}
