// SPDX-License-Identifier: MIT
// The next token of s (or of where *save stopped), its end made a null.
#include "text.hpp"

extern "C" char *__strtok_r(char *s, const char *delim, char **save)
{
	if (!s)
		s = *save;
	while (*s && __console::in(delim, *s))
		++s;
	if (!*s) {
		*save = s;
		return nullptr;
	}
	char *token = s;
	while (*s && !__console::in(delim, *s))
		++s;
	if (*s)
		*s++ = 0;
	*save = s;
	return token;
}

extern "C" [[gnu::weak, gnu::alias("__strtok_r")]] char *strtok_r(char *s, const char *delim, char **save);
