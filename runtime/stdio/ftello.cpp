// SPDX-License-Identifier: MIT
#include "narrow.hpp"

// ftell as an off_t.
off_t ftello(FILE *f)
{
	return narrow<off_t>(__console_tell(f));
}
