// SPDX-License-Identifier: MIT
#include "text.hpp"

// Keeps the place between calls in one static pointer, shared by all callers, for __strtok_r to
// work on.
extern "C" char *__strtok_r(char *s, const char *delim, char **save);

extern "C" char *strtok(char *s, const char *delim)
{
	static char *save;
	return __strtok_r(s, delim, &save);
}
