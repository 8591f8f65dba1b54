// SPDX-License-Identifier: MIT
#include "fd.hpp"

extern "C" [[noreturn]] void __chk_fail();

// What _FORTIFY_SOURCE makes of read where the buffer's size is known: the
// read, or the end where it could write past the buffer.
extern "C" ssize_t __read_chk(int fd, void *buf, size_t n, size_t room)
{
	if (n > room)
		__chk_fail();
	return __read(fd, buf, n);
}
