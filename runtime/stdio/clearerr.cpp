// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f's end-of-file and error flags cleared.
void clearerr(FILE *f)
{
	f->flags &= ~(f_eof | f_err);
}

CONSOLE_ALIAS(clearerr, clearerr_unlocked, void)(FILE *);
