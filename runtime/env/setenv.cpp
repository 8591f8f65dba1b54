// SPDX-License-Identifier: MIT
#include "env.hpp"

// The entry is the runtime's and stays: a program may hold its value.
extern "C" int setenv(const char *name, const char *value, int replace)
{
	size_t len = 0;
	while (name && name[len] && name[len] != '=')
		++len;
	if (!name || !len || name[len]) {
		*__errno_location() = 22;
		return -1;
	}
	if (!replace && __console_env_find(name, len))
		return 0;
	size_t vlen = 0;
	while (value[vlen])
		++vlen;
	char *e = static_cast<char *>(malloc(len + vlen + 2));
	if (!e) {
		*__errno_location() = 12;
		return -1;
	}
	for (size_t i = 0; i < len; ++i)
		e[i] = name[i];
	e[len] = '=';
	for (size_t i = 0; i <= vlen; ++i)
		e[len + 1 + i] = value[i];
	if (__console_env_put(e, len, true) < 0) {
		free(e);
		return -1;
	}
	return 0;
}
