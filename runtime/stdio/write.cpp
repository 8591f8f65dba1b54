// SPDX-License-Identifier: MIT
#include "stdio.hpp"

size_t __console_write(FILE *f, const char *p, size_t n)
{
	size_t done = 0;
	while (done < n) {
		// write(2) straight, as __write makes it.
		long r = fd_result(console::sys::call3(console::sys::nr_write, f->fd,
			reinterpret_cast<long>(p + done), static_cast<long>(n - done)));
		if (r < 0) {
			f->flags |= f_err;
			break;
		}
		done += static_cast<size_t>(r);
	}
	return done;
}
