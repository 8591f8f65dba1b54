// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f's waiting output written (null: every stream's); a reading f gives
// back what it buffered. 0, or EOF.
int fflush(FILE *f)
{
	if (!f)
		return __console_flush_all(0);
	if (f->flags & f_reading)
		__console_unread(f);
	return __console_flush(f);
}

CONSOLE_ALIAS(fflush, fflush_unlocked, int)(FILE *);
