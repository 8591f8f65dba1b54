// SPDX-License-Identifier: MIT
#include "stdio.hpp"

size_t __console_write(FILE *f, const char *p, size_t n)
{
	size_t done = 0;
	while (done < n) {
		ssize_t r = __write(f->fd, p + done, n - done);
		if (r < 0) {
			f->flags |= f_err;
			break;
		}
		done += static_cast<size_t>(r);
	}
	return done;
}
