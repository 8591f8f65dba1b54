// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) in upper case in l.
extern "C" int __toupper_l(int c, locale_t l)
{
	return c >= -128 && c < 256 ? l->__ctype_toupper[c] : c;
}

extern "C" [[gnu::weak, gnu::alias("__toupper_l")]] int toupper_l(int, locale_t);
