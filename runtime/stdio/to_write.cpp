// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// Only a stream that reads can be reading: where none can, as standard
// output alone, this is not linked (to_read names it).
extern "C" [[gnu::weak]] void __console_unread(FILE *f);

int __console_to_write(FILE *f)
{
	if (f->flags & f_writing)
		return 0;
	if (f->flags & f_nowr) {
		f->flags |= f_err;
		set_errno(e_badf);
		return -1;
	}
	__console_setup(f);
	if (f->flags & f_reading)
		__console_unread(f);
	f->flags |= f_writing;
	f->wbase = f->wpos = f->buf;
	// Line-buffered and unbuffered output goes through __overflow, which
	// sees each line feed.
	f->wend = f->flags & (f_line | f_unbuf) ? f->buf : f->bufend;
	return 0;
}
