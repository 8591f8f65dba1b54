// SPDX-License-Identifier: MIT
#include "scan.hpp"

// The name that glibc's headers call it by; sscanf itself a weak alias.
extern "C" int __isoc99_sscanf(const char *s, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = __isoc99_vsscanf(s, fmt, ap);
	__builtin_va_end(ap);
	return n;
}

extern "C" [[gnu::weak, gnu::alias("__isoc99_sscanf")]] int sscanf(const char *, const char *, ...);
