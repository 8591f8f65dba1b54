// SPDX-License-Identifier: MIT
#include "ctype/ctype.hpp"

extern "C" unsigned long __wctype_l(const char *, locale_t);

// The class a name stands for in the thread's locale, for iswctype.
extern "C" unsigned long wctype(const char *name)
{
	return __wctype_l(name, __console_locale);
}
