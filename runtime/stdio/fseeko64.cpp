// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// fseek with a 64-bit offset on every ABI.
int fseeko64(FILE *f, off64_t off, int whence)
{
	return __console_seek(f, off, whence);
}
