// SPDX-License-Identifier: MIT
// A locale of base with the categories in mask named name; base itself,
// changed, where there is one. "C" for every category is the C locale
// itself, which is never allocated nor freed.
#include "locale/errno.hpp"
#include "locale/locale.hpp"

using namespace __console;

extern "C" locale_t __newlocale(int mask, const char *name, locale_t base)
{
	if (mask == 1 << lc_all)
		mask = lc_all_mask;
	if (!name || mask & ~lc_all_mask) {
		*__errno_location() = EINVAL;
		return nullptr;
	}
	if (base == &__console_c_locale)
		base = nullptr;
	if ((!base || mask == lc_all_mask) && (!mask || !strcmp(name, "C"))) {
		if (base)
			free(base);
		return &__console_c_locale;
	}
	locale_t l = base;
	if (!l) {
		l = static_cast<locale_t>(malloc(sizeof *l));
		if (!l)
			return nullptr;
		*l = __console_c_locale;
	}
	if (__console_locale_set(l, mask, name)) {
		if (!base)
			free(l);
		*__errno_location() = ENOENT;
		return nullptr;
	}
	return l;
}

extern "C" [[gnu::weak, gnu::alias("__newlocale")]] locale_t newlocale(int, const char *, locale_t);
