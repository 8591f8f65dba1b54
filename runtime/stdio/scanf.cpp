// SPDX-License-Identifier: MIT
#include "scan.hpp"

// The name that glibc's headers call it by; scanf itself a weak alias.
extern "C" int __isoc99_scanf(const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = __isoc99_vfscanf(stdin, fmt, ap);
	__builtin_va_end(ap);
	return n;
}

extern "C" [[gnu::weak, gnu::alias("__isoc99_scanf")]] int scanf(const char *, ...);
