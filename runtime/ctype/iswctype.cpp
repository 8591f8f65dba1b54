// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

extern "C" int __iswctype_l(unsigned, unsigned long, locale_t);

// wc is of the class desc (from wctype) in the thread's locale: 1 or 0.
extern "C" int iswctype(unsigned wc, unsigned long desc)
{
	return __iswctype_l(wc, desc, __console_locale);
}
