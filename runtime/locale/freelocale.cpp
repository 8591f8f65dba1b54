// SPDX-License-Identifier: MIT
// Frees a locale from newlocale or duplocale; the C locale is never freed.
#include "locale/locale.hpp"

extern "C" void __freelocale(locale_t l)
{
	if (l != &__console_c_locale && l != &__console_global_locale)
		free(l);
}

extern "C" [[gnu::weak, gnu::alias("__freelocale")]] void freelocale(locale_t);
