// SPDX-License-Identifier: MIT
#include "scan.hpp"

// The name that glibc's headers call it by; fscanf itself a weak alias.
extern "C" int __isoc99_fscanf(FILE *f, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int n = __isoc99_vfscanf(f, fmt, ap);
	__builtin_va_end(ap);
	return n;
}

extern "C" [[gnu::weak, gnu::alias("__isoc99_fscanf")]] int fscanf(FILE *, const char *, ...);
