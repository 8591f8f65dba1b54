// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f's output written, its descriptor closed, the stream gone (a standard
// one left closed): 0, or EOF with errno where either failed.
int fclose(FILE *f)
{
	int r = f->flags & f_writing ? __console_flush(f) : 0;
	if (f->flags & f_reading)
		__console_unread(f);
	if (f->fd >= 0 && __close(f->fd) < 0)
		r = eof;
	for (FILE **p = &__console_files; *p; p = &(*p)->chain)
		if (*p == f) {
			*p = f->chain;
			break;
		}
	if (f->flags & f_heap) {
		free(f);
	} else {
		char *own = f->own;
		*f = {.flags = f_nord | f_nowr, .fd = -1, .own = own};
		if (own)
			f->buf = own, f->bufend = own + buffer_size;
		else
			f->buf = &f->one, f->bufend = &f->one + 1, f->flags |= f_unbuf;
	}
	return r;
}
