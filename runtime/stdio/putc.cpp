// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// c onto f: c as an unsigned char, or EOF.
int putc(int c, FILE *f)
{
	if (f->wpos < f->wend)
		return static_cast<unsigned char>(*f->wpos++ = static_cast<char>(c));
	return __overflow(f, static_cast<unsigned char>(c));
}

CONSOLE_ALIAS(putc, fputc, int)(int, FILE *);
CONSOLE_ALIAS(putc, putc_unlocked, int)(int, FILE *);
CONSOLE_ALIAS(putc, fputc_unlocked, int)(int, FILE *);
