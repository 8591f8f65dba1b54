// SPDX-License-Identifier: MIT
#include "fpos.hpp"

// f back where fgetpos found it: 0, or -1 with errno.
extern "C" int fsetpos(FILE *f, const position<off_t> *p)
{
	return __console_seek(f, p->pos, 0);
}
