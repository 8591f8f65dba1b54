// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class punct in l: its bit, as glibc gives it.
extern "C" int __ispunct_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_punct, l);
}

extern "C" [[gnu::weak, gnu::alias("__ispunct_l")]] int ispunct_l(int, locale_t);
