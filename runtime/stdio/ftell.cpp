// SPDX-License-Identifier: MIT
#include "narrow.hpp"

// Where f stands, or -1 with errno.
long ftell(FILE *f)
{
	return narrow<long>(__console_tell(f));
}
