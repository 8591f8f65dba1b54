// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// wc is of the class desc (from wctype) in l: 1 or 0, as glibc gives it.
extern "C" int __iswctype_l(unsigned wc, unsigned long desc, locale_t)
{
	return __console::wide_is(wc, static_cast<unsigned short>(desc)) != 0;
}

extern "C" [[gnu::weak, gnu::alias("__iswctype_l")]] int iswctype_l(unsigned, unsigned long, locale_t);
