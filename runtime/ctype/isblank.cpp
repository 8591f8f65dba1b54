// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class blank in the thread's locale: its bit, as glibc gives it.
extern "C" int isblank(int c)
{
	return __console::ctype_is(c, __console::is_blank, __console_locale);
}
