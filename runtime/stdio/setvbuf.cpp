// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f fully buffered (_IOFBF, 0), line-buffered (_IOLBF, 1) or unbuffered
// (_IONBF, 2), in buf's size bytes where buf is given. Without one, as
// glibc: the buffer and what it holds are kept, only the mode changes.
// 0, or EOF with errno.
int setvbuf(FILE *f, char *buf, int mode, size_t size)
{
	if (mode < 0 || mode > 2) {
		set_errno(e_inval);
		return eof;
	}
	bool keep = mode != 2 && !(buf && size) && (f->buf != &f->one || !f->own);
	if (!keep) {
		if (f->flags & f_writing && __console_flush(f))
			return eof;
		if (f->flags & f_reading)
			__console_unread(f);
		f->flags &= ~f_writing;
		f->wbase = f->wpos = f->wend = nullptr;
		if (mode == 2)
			f->buf = &f->one, f->bufend = &f->one + 1;
		else if (buf && size)
			f->buf = buf, f->bufend = buf + size;
		else
			f->buf = f->own, f->bufend = f->own + buffer_size;
	}
	f->flags &= ~(f_line | f_unbuf);
	f->flags |= f_set | (mode == 1 ? f_line : mode == 2 ? f_unbuf : 0);
	if (f->flags & f_writing)
		f->wend = mode ? f->wbase : f->bufend;
	__console_setup(f);
	return 0;
}
