// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) in lower case in l.
extern "C" int __tolower_l(int c, locale_t l)
{
	return c >= -128 && c < 256 ? l->__ctype_tolower[c] : c;
}

extern "C" [[gnu::weak, gnu::alias("__tolower_l")]] int tolower_l(int, locale_t);
