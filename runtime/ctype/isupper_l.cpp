// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class upper in l: its bit, as glibc gives it.
extern "C" int __isupper_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_upper, l);
}

extern "C" [[gnu::weak, gnu::alias("__isupper_l")]] int isupper_l(int, locale_t);
