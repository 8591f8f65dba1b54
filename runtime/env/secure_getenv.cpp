// SPDX-License-Identifier: MIT
// getenv, but null in a program that the kernel started with privileges
// (AT_SECURE in the auxiliary vector that the start-up keeps).
#include "env.hpp"
#include "runtime.hpp"

extern "C" char *secure_getenv(const char *name)
{
	unsigned long secure;
	if (__console_auxval(23, &secure) && secure)	// AT_SECURE
		return nullptr;
	return __console_getenv(name);
}
