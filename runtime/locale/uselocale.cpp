// SPDX-License-Identifier: MIT
// Makes l the thread's locale (unless null), LC_GLOBAL_LOCALE the global
// one; the locale it had before, LC_GLOBAL_LOCALE where that was the global.
#include "locale/locale.hpp"

extern "C" locale_t __uselocale(locale_t l)
{
	const auto global = reinterpret_cast<locale_t>(-1L);
	locale_t old = __console_locale == &__console_global_locale ? global : __console_locale;
	if (l)
		__console_locale = l == global ? &__console_global_locale : l;
	return old;
}

extern "C" [[gnu::weak, gnu::alias("__uselocale")]] locale_t uselocale(locale_t);
