// SPDX-License-Identifier: MIT
#include "fpos.hpp"

// Where f stands, in *p: 0, or -1 with errno.
extern "C" int fgetpos(FILE *f, position<off_t> *p)
{
	off_t pos = narrow<off_t>(__console_tell(f));
	if (pos < 0)
		return -1;
	*p = {pos, {0, 0}};
	return 0;
}
