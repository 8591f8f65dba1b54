// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class alnum in l: its bit, as glibc gives it.
extern "C" int __isalnum_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_alnum, l);
}

extern "C" [[gnu::weak, gnu::alias("__isalnum_l")]] int isalnum_l(int, locale_t);
