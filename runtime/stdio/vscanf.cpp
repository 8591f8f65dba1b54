// SPDX-License-Identifier: MIT
#include "scan.hpp"

// The name that glibc's headers call it by; vscanf itself a weak alias.
extern "C" int __isoc99_vscanf(const char *fmt, __builtin_va_list ap)
{
	return __isoc99_vfscanf(stdin, fmt, ap);
}

extern "C" [[gnu::weak, gnu::alias("__isoc99_vscanf")]] int vscanf(const char *, __builtin_va_list);
