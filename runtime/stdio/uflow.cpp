// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// getc's way in where the buffer is empty: the next byte, or EOF.
int __uflow(FILE *f)
{
	if (__console_to_read(f))
		return eof;
	if (f->rpos == f->rend && !__console_fill(f))
		return eof;
	return static_cast<unsigned char>(*f->rpos++);
}
