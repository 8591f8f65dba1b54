// SPDX-License-Identifier: MIT
#include "format.hpp"

extern "C" int vdprintf(int fd, const char *fmt, __builtin_va_list ap)
{
	return __console_printf::to_fd(fd, fmt, ap, false);
}
