// SPDX-License-Identifier: MIT
// An item of the thread's locale.
#include "locale/locale.hpp"

extern "C" char *__nl_langinfo_l(int item, locale_t l);

extern "C" char *nl_langinfo(int item)
{
	return __nl_langinfo_l(item, __console_locale);
}
