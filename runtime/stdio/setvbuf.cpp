// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f fully buffered (_IOFBF, 0), line-buffered (_IOLBF, 1) or unbuffered
// (_IONBF, 2), in buf's size bytes where buf is given, else in its own
// buffer; what it held first written or given back. 0, or EOF with errno.
int setvbuf(FILE *f, char *buf, int mode, size_t size)
{
	if (mode < 0 || mode > 2) {
		set_errno(e_inval);
		return eof;
	}
	if (f->flags & f_writing && __console_flush(f))
		return eof;
	if (f->flags & f_reading)
		__console_unread(f);
	f->flags &= ~(f_writing | f_line | f_unbuf);
	f->wbase = f->wpos = f->wend = nullptr;
	if (mode == 2) {
		f->flags |= f_unbuf;
		f->buf = &f->one, f->bufend = &f->one + 1;
	} else if (buf && size) {
		f->buf = buf, f->bufend = buf + size;
	} else if (f->own) {
		f->buf = f->own, f->bufend = f->own + buffer_size;
	}
	if (mode == 1)
		f->flags |= f_line;
	f->flags |= f_set;
	__console_setup(f);
	return 0;
}
