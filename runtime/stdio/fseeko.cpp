// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// fseek with an off_t.
int fseeko(FILE *f, off_t off, int whence)
{
	return __console_seek(f, off, whence);
}
