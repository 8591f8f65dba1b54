// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// Resets wpos before writing, so a short write gives EOF with the buffer already marked empty.
int __console_flush(FILE *f)
{
	if (!(f->flags & f_writing))
		return 0;
	size_t n = static_cast<size_t>(f->wpos - f->wbase);
	f->wpos = f->wbase;
	return n && __console_write(f, f->wbase, n) < n ? eof : 0;
}
