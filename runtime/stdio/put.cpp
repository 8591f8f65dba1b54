// SPDX-License-Identifier: MIT
#include "runtime.hpp"
#include "stdio.hpp"

int __console_put(int fd, const void *p, size_t n)
{
	const char *s = static_cast<const char *>(p);
	while (n) {
		long r = console::sys::call3(console::sys::nr_write, fd, reinterpret_cast<long>(s),
			static_cast<long>(n));
		if (r <= 0)
			return -1;
		s += r;
		n -= static_cast<size_t>(r);
	}
	return 0;
}
