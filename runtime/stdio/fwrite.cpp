// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// All of the items, or none: a failed write loses what it had written.
extern "C" size_t fwrite(const void *p, size_t size, size_t n, FILE *f)
{
	return size && n && __console_put(f->fd, p, size * n) ? 0 : n;
}
