// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) is of class space in the thread's locale: its bit, as glibc gives it.
extern "C" int isspace(int c)
{
	return __console::ctype_is(c, __console::is_space, __console_locale);
}
