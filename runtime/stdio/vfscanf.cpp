// SPDX-License-Identifier: MIT
#include "scan.hpp"

namespace {

int next(void *self)
{
	return getc(static_cast<FILE *>(self));
}

void back(int c, void *self)
{
	ungetc(c, static_cast<FILE *>(self));
}

} // namespace

// The name that glibc's headers call it by; vfscanf itself a weak alias.
extern "C" int __isoc99_vfscanf(FILE *f, const char *fmt, __builtin_va_list ap)
{
	__console_scan_input in{next, back, f};
	return __console_vscan(&in, fmt, ap);
}

extern "C" [[gnu::weak, gnu::alias("__isoc99_vfscanf")]] int vfscanf(FILE *, const char *, __builtin_va_list);
