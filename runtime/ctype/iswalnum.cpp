// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// wc is of class alnum: its bit where it is ASCII, as glibc gives it.
extern "C" int iswalnum(unsigned wc)
{
	return __console::wide_is(wc, __console::is_alnum);
}
