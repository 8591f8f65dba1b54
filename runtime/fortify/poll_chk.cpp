// SPDX-License-Identifier: MIT
#include "fd.hpp"

extern "C" [[noreturn]] void __chk_fail();

struct pollfd {
	int fd;
	short events, revents;
};

// poll fortified: the call, or the end where n entries are past the array.
extern "C" int __poll_chk(struct pollfd *fds, unsigned long n, int timeout, size_t room)
{
	if (room / sizeof *fds < n)
		__chk_fail();
	return __poll(fds, n, timeout);
}
