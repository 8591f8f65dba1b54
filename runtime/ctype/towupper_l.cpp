// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

extern "C" unsigned towupper(unsigned);

// wc in upper case in l, which maps as every locale here does.
extern "C" unsigned __towupper_l(unsigned wc, locale_t)
{
	return towupper(wc);
}

extern "C" [[gnu::weak, gnu::alias("__towupper_l")]] unsigned towupper_l(unsigned, locale_t);
