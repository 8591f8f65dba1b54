// SPDX-License-Identifier: MIT
#include "fd.hpp"

using namespace console::sys;

// As lseek64, within off_t: the kernel's own lseek refuses an offset past it
// with EOVERFLOW. Where off_t is 64-bit, lseek64 itself.
off_t __lseek(int fd, off_t off, int whence)
{
#if __SIZEOF_LONG__ == 8 || defined(CONSOLE_SYS_OFF64)
	return __lseek64(fd, off, whence);
#else
	return fd_result(call3(nr_lseek, fd, off, whence));
#endif
}

CONSOLE_ALIAS(__lseek, lseek, off_t)(int, off_t, int);
