// SPDX-License-Identifier: MIT
#include "stdio.hpp"

FILE *__console_files;

int __console_flush_all(int mask)
{
	int r = 0;
	for (FILE *f = __console_files; f; f = f->chain)
		if ((f->flags & f_writing) && (!mask || (f->flags & mask)) && __console_flush(f))
			r = eof;
	return r;
}

// Called by exit, after the atexit handlers and destructors, where any
// stream was used: every one's output written.
void __console_stdio_exit()
{
	__console_flush_all(0);
}
