// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class lower in l: its bit, as glibc gives it.
extern "C" int __islower_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_lower, l);
}

extern "C" [[gnu::weak, gnu::alias("__islower_l")]] int islower_l(int, locale_t);
