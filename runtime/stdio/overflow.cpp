// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// putc's way out where the buffer has no room for c, or every time on a
// line-buffered or unbuffered stream; c EOF flushes. c, or EOF.
int __overflow(FILE *f, int c)
{
	if (__console_to_write(f))
		return eof;
	if (c == eof)
		return __console_flush(f);
	if (f->wpos == f->bufend && __console_flush(f))
		return eof;
	*f->wpos++ = static_cast<char>(c);
	if ((f->flags & f_unbuf || (f->flags & f_line && c == '\n')) && __console_flush(f))
		return eof;
	return static_cast<unsigned char>(c);
}
