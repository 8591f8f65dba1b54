// SPDX-License-Identifier: MIT
#include "scan.hpp"

namespace {

// Feeds the scanner from a stream: getc and ungetc wrapped as callbacks, with f passed as self.
int next(void *self)
{
	return getc(static_cast<FILE *>(self));
}

void back(int c, void *self)
{
	ungetc(c, static_cast<FILE *>(self));
}

} // namespace

int __console_vfscan(FILE *f, const char *fmt, __builtin_va_list ap)
{
	__console_scan_input in{next, back, f};
	return __console_vscan(&in, fmt, ap);
}
