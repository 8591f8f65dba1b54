// SPDX-License-Identifier: MIT
#include "stdio.hpp"

int __console_seek(FILE *f, off64_t off, int whence)
{
	if (whence < 0 || whence > 2) {
		set_errno(e_inval);
		return -1;
	}
	if (f->flags & f_writing && __console_flush(f))
		return -1;
	// From where the reader stands, not where the kernel's offset does.
	if (whence == 1 && f->flags & f_reading)
		off -= f->rend - f->rpos;
	if (__lseek64(f->fd, off, whence) < 0)
		return -1;
	f->flags &= ~(f_reading | f_writing | f_eof);
	f->rpos = f->rend = f->wbase = f->wpos = f->wend = nullptr;
	return 0;
}
