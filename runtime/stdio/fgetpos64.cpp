// SPDX-License-Identifier: MIT
#include "fpos.hpp"

// fgetpos with a 64-bit offset on every ABI.
extern "C" int fgetpos64(FILE *f, position<off64_t> *p)
{
	off64_t pos = __console_tell(f);
	if (pos < 0)
		return -1;
	*p = {pos, {0, 0}};
	return 0;
}
