// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class space in l: its bit, as glibc gives it.
extern "C" int __isspace_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_space, l);
}

extern "C" [[gnu::weak, gnu::alias("__isspace_l")]] int isspace_l(int, locale_t);
