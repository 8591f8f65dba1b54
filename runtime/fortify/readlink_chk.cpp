// SPDX-License-Identifier: MIT
#include "fd.hpp"

extern "C" [[noreturn]] void __chk_fail();

// readlink fortified: the call, or the end where n is past the buffer.
extern "C" ssize_t __readlink_chk(const char *path, char *buf, size_t n, size_t room)
{
	if (n > room)
		__chk_fail();
	return __readlink(path, buf, n);
}
