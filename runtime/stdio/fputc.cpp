// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// Narrows c to a byte first, so -1 becomes 255, not EOF.
extern "C" int fputc(int c, FILE *f)
{
	unsigned char b = static_cast<unsigned char>(c);
	return __console_put(f->fd, &b, 1) ? -1 : b;
}
