// SPDX-License-Identifier: MIT
// ps is between characters (or null).
#include "multibyte/mb.hpp"

extern "C" int mbsinit(const __console_mbstate *ps)
{
	return !ps || !(ps->count & 0xff);
}
