// SPDX-License-Identifier: MIT
#include "env.hpp"

namespace {
// The array that the runtime made, so that it is grown in place and the
// start-up's never freed.
char **own;
} // namespace

int __console_env_put(char *entry, size_t len, bool replace)
{
	if (char **e = __console_env_find(entry, len)) {
		if (replace)
			*e = entry;
		return 0;
	}
	size_t n = 0;
	while (__environ && __environ[n])
		++n;
	char **a;
	if (__environ == own && own) {
		a = static_cast<char **>(realloc(own, (n + 2) * sizeof *a));
	} else {
		a = static_cast<char **>(malloc((n + 2) * sizeof *a));
		for (size_t i = 0; a && i < n; ++i)
			a[i] = __environ[i];
	}
	if (!a) {
		*__errno_location() = 12;
		return -1;
	}
	a[n] = entry;
	a[n + 1] = nullptr;
	__environ = own = a;
	return 0;
}

extern "C" int clearenv()
{
	if (own && __environ == own)
		free(own);
	own = nullptr;
	__environ = nullptr;
	return 0;
}
