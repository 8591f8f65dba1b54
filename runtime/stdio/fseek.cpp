// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f moved to off from whence (SEEK_SET, SEEK_CUR, SEEK_END), its output
// written first, its end-of-file flag and pushed-back bytes gone: 0 or -1.
int fseek(FILE *f, long off, int whence)
{
	return __console_seek(f, off, whence);
}
