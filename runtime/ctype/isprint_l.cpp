// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class print in l: its bit, as glibc gives it.
extern "C" int __isprint_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_print, l);
}

extern "C" [[gnu::weak, gnu::alias("__isprint_l")]] int isprint_l(int, locale_t);
