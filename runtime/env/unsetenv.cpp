// SPDX-License-Identifier: MIT
#include "env.hpp"

// Every entry of the name goes, the rest keep their order.
extern "C" int __console_unsetenv(const char *name)
{
	size_t len = 0;
	while (name && name[len] && name[len] != '=')
		++len;
	if (!name || !len || name[len]) {
		*__errno_location() = 22;
		return -1;
	}
	while (char **e = __console_env_find(name, len))
		do
			e[0] = e[1];
		while (*e++);
	return 0;
}

extern "C" [[gnu::weak, gnu::alias("__console_unsetenv")]] int unsetenv(const char *name);
