// SPDX-License-Identifier: MIT
#include "env.hpp"

// Points into the entry itself, not a copy, just after name's '='.
char *__console_getenv(const char *name)
{
	size_t len = 0;
	while (name[len])
		++len;
	if (!len)
		return nullptr;
	char **e = __console_env_find(name, len);
	// For A=x, offset 2.
	return e ? *e + len + 1 : nullptr;
}

extern "C" [[gnu::weak, gnu::alias("__console_getenv")]] char *getenv(const char *name);
