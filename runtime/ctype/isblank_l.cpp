// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class blank in l: its bit, as glibc gives it.
extern "C" int __isblank_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_blank, l);
}

extern "C" [[gnu::weak, gnu::alias("__isblank_l")]] int isblank_l(int, locale_t);
