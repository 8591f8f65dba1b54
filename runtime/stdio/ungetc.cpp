// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// c back onto f, to be read next: c, or EOF where it cannot go back. One
// byte always can; more while they fit before what is unread.
int ungetc(int c, FILE *f)
{
	if (c == eof || __console_to_read(f))
		return eof;
	if (f->rpos == f->rend)
		f->rpos = f->rend = f->buf + 1;
	else if (f->rpos == f->buf)
		return eof;
	*--f->rpos = static_cast<char>(c);
	f->flags &= ~f_eof;
	return static_cast<unsigned char>(c);
}
