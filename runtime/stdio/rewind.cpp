// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f back to its start, its error flag cleared.
void rewind(FILE *f)
{
	__console_seek(f, 0, 0);
	f->flags &= ~f_err;
}
