// SPDX-License-Identifier: MIT
#include "stdio.hpp"

size_t __console_fill(FILE *f)
{
	if (f->flags & f_eof)
		return 0;
	// An interactive reader first shows what is waiting on a terminal.
	if (f->flags & (f_line | f_unbuf))
		__console_flush_all(f_line);
	f->rpos = f->rend = f->buf;
	ssize_t r = __read(f->fd, f->buf, static_cast<size_t>(f->bufend - f->buf));
	if (r <= 0) {
		f->flags |= r ? f_err : f_eof;
		return 0;
	}
	f->rend += r;
	return static_cast<size_t>(r);
}
