// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class xdigit in l: its bit, as glibc gives it.
extern "C" int __isxdigit_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_xdigit, l);
}

extern "C" [[gnu::weak, gnu::alias("__isxdigit_l")]] int isxdigit_l(int, locale_t);
