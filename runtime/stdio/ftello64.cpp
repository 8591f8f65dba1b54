// SPDX-License-Identifier: MIT
#include "stdio.hpp"

// ftell as a 64-bit offset on every ABI.
off64_t ftello64(FILE *f)
{
	return __console_tell(f);
}
