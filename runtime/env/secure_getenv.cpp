// SPDX-License-Identifier: MIT
// getenv, but null in a program that the kernel started with privileges
// (AT_SECURE), where the family keeps the auxiliary vector.
#include "env.hpp"
#include "runtime.hpp"
#include "tp.hpp"

extern "C" char *secure_getenv(const char *name)
{
#ifdef CONSOLE_AUXV
	for (const unsigned long *a = __console_auxv; a && *a; a += 2)
		if (*a == 23 && a[1])	// AT_SECURE
			return nullptr;
#endif
	return __console_getenv(name);
}
