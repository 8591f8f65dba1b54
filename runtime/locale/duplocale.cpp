// SPDX-License-Identifier: MIT
// A copy of l, or of the global locale for LC_GLOBAL_LOCALE; the C locale
// is its own copy.
#include "locale/locale.hpp"

extern "C" locale_t __duplocale(locale_t l)
{
	if (l == &__console_c_locale)
		return l;
	if (l == reinterpret_cast<locale_t>(-1L))
		l = &__console_global_locale;
	locale_t copy = static_cast<locale_t>(malloc(sizeof *l));
	if (copy)
		*copy = *l;
	return copy;
}

extern "C" [[gnu::weak, gnu::alias("__duplocale")]] locale_t duplocale(locale_t);
