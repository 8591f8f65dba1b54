// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// f fully buffered in buf's BUFSIZ (8192) bytes, or unbuffered where buf
// is null.
void setbuf(FILE *f, char *buf)
{
	setvbuf(f, buf, buf ? 0 : 2, 8192);
}
