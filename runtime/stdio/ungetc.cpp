// SPDX-License-Identifier: MIT
#include "stdio.hpp"

static_assert(__builtin_offsetof(FILE, one) == __builtin_offsetof(FILE, back) + unget);

// c back onto f, to be read next: c, or EOF where it cannot go back. As
// many bytes as the room before a buffer of the stream's own holds, or
// before what is unread; one always.
int ungetc(int c, FILE *f)
{
	if (c == eof || __console_to_read(f))
		return eof;
	char *floor = f->buf == f->own || f->buf == &f->one ? f->buf - unget : f->buf;
	if (f->rpos == f->rend)
		f->rpos = f->rend = floor < f->buf ? f->buf : f->buf + 1;
	if (f->rpos == floor)
		return eof;
	*--f->rpos = static_cast<char>(c);
	f->flags &= ~f_eof;
	return static_cast<unsigned char>(c);
}
