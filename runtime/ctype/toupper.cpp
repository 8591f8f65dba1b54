// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

// c (a byte or EOF) in upper case in the thread's locale.
extern "C" int toupper(int c)
{
	return c >= -128 && c < 256 ? __console_locale->__ctype_toupper[c] : c;
}
