// SPDX-License-Identifier: MIT
#include "format.hpp"

// Formats straight to descriptor fd, with no FILE and fortify off.
extern "C" int dprintf(int fd, const char *fmt, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, fmt);
	int r = __console_printf::to_fd(fd, fmt, ap, false);
	__builtin_va_end(ap);
	return r;
}
