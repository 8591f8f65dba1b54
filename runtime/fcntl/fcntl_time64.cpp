// SPDX-License-Identifier: MIT
#include "fd.hpp"

#if __SIZEOF_LONG__ == 4 && !defined(CONSOLE_SYS_OFF64)
// fcntl as -D_TIME_BITS=64 names it on a 32-bit ABI: fcntl64.
extern "C" int __fcntl_time64(int fd, int cmd, ...)
{
	__builtin_va_list ap;
	__builtin_va_start(ap, cmd);
	long arg = __builtin_va_arg(ap, long);
	__builtin_va_end(ap);
	return __fcntl64(fd, cmd, arg);
}
#endif
