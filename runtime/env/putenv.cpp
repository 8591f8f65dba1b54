// SPDX-License-Identifier: MIT
#include "env.hpp"

extern "C" int __console_unsetenv(const char *name);

// The string itself becomes the entry; without '=', the name is unset.
extern "C" int putenv(char *s)
{
	size_t len = 0;
	while (s[len] && s[len] != '=')
		++len;
	if (!s[len])
		return __console_unsetenv(s);
	return __console_env_put(s, len, true);
}
