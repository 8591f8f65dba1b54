// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// What leaves reading, which to_write names weakly, linked with what enters it.
namespace {
[[gnu::used]] void (*const leave)(FILE *) = __console_unread;
}

int __console_to_read(FILE *f)
{
	if (f->flags & f_reading)
		return 0;
	if (f->flags & f_nord) {
		f->flags |= f_err;
		set_errno(e_badf);
		return -1;
	}
	__console_setup(f);
	if (f->flags & f_writing) {
		if (__console_flush(f))
			return -1;
		f->flags &= ~f_writing;
		f->wbase = f->wpos = f->wend = nullptr;
	}
	f->flags |= f_reading;
	f->rpos = f->rend = f->buf;
	return 0;
}
