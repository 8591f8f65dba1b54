// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class alpha in l: its bit, as glibc gives it.
extern "C" int __isalpha_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_alpha, l);
}

extern "C" [[gnu::weak, gnu::alias("__isalpha_l")]] int isalpha_l(int, locale_t);
