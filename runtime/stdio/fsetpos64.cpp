// SPDX-License-Identifier: MIT
#include "fpos.hpp"

// fsetpos with a 64-bit offset on every ABI.
extern "C" int fsetpos64(FILE *f, const position<off64_t> *p)
{
	return __console_seek(f, p->pos, 0);
}
