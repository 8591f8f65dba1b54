// SPDX-License-Identifier: MIT
// Sets the global locale's category (every one for LC_ALL) to name, or with
// name null changes nothing; the category's name after, or null. LC_ALL's
// name, where the categories differ, is glibc's composite one.
#include "locale/errno.hpp"
#include "locale/locale.hpp"

using namespace __console;

namespace {
char composite[512];
}

extern "C" char *setlocale(int category, const char *name)
{
	if (category < 0 || category >= lc_last) {
		*__errno_location() = EINVAL;
		return nullptr;
	}
	__locale_struct &g = __console_global_locale;
	if (name) {
		__locale_struct changed = g;
		int mask = category == lc_all ? lc_all_mask : 1 << category;
		if (__console_locale_set(&changed, mask, name))
			return nullptr;
		g = changed;
	}
	if (category != lc_all)
		return const_cast<char *>(g.__names[category]);
	bool same = true;
	for (int c = 1; c < lc_last; ++c)
		same &= c == lc_all || !strcmp(g.__names[c], g.__names[0]);
	if (same)
		return const_cast<char *>(g.__names[0]);
	char *p = composite;
	for (int c = 0; c < lc_last; ++c) {
		if (c == lc_all)
			continue;
		if (p != composite)
			*p++ = ';';
		for (const char *s = __console_category_name(c); *s;)
			*p++ = *s++;
		*p++ = '=';
		for (const char *s = g.__names[c]; *s;)
			*p++ = *s++;
	}
	*p = 0;
	return composite;
}
