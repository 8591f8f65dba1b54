// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class cntrl in l: its bit, as glibc gives it.
extern "C" int __iscntrl_l(int c, locale_t l)
{
	return __console::ctype_is(c, __console::is_cntrl, l);
}

extern "C" [[gnu::weak, gnu::alias("__iscntrl_l")]] int iscntrl_l(int, locale_t);
