// SPDX-License-Identifier: MIT
#include "env.hpp"

// Finds the first slot holding name's len bytes then '=', for callers to overwrite.
char **__console_env_find(const char *name, size_t len)
{
	for (char **e = __environ; e && *e; ++e) {
		size_t i = 0;
		while (i < len && (*e)[i] == name[i])
			++i;
		if (i == len && (*e)[len] == '=')
			return e;
	}
	return nullptr;
}
