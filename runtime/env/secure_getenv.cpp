// SPDX-License-Identifier: MIT
// getenv, but null in a program that the kernel started with privileges
// (AT_SECURE in the auxiliary vector that the start-up keeps).
#include "env.hpp"
#include "runtime.hpp"

extern "C" char *secure_getenv(const char *name)
{
	for (const unsigned long *a = __console_auxv; a && *a; a += 2)
		if (*a == 23 && a[1])	// AT_SECURE
			return nullptr;
	return __console_getenv(name);
}
