// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

extern "C" unsigned towlower(unsigned);

// wc in lower case in l, which maps as every locale here does.
extern "C" unsigned __towlower_l(unsigned wc, locale_t)
{
	return towlower(wc);
}

extern "C" [[gnu::weak, gnu::alias("__towlower_l")]] unsigned towlower_l(unsigned, locale_t);
