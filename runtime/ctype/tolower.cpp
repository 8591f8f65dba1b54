// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) in lower case in the thread's locale.
extern "C" int tolower(int c)
{
	return c >= -128 && c < 256 ? __console_locale->__ctype_tolower[c] : c;
}
