// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class upper in the thread's locale: its bit, as glibc gives it.
extern "C" int isupper(int c)
{
	return __console::ctype_is(c, __console::is_upper, __console_locale);
}
