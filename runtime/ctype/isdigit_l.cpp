// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class digit in l: its bit, as glibc gives it.
extern "C" int __isdigit_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_digit, l);
}

extern "C" [[gnu::weak, gnu::alias("__isdigit_l")]] int isdigit_l(int, locale_t);
