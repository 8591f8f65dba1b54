// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// wc is of class alpha: its bit where it is ASCII, as glibc gives it.
extern "C" int iswalpha(unsigned wc)
{
	return __console::wide_is(wc, __console::is_alpha);
}
