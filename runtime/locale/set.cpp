// SPDX-License-Identifier: MIT
// A locale's categories set from a name, all or none of them.
#include "locale/locale.hpp"

using namespace __console;

namespace {

// The category whose name is the n bytes at p, or -1.
int category(const char *p, size_t n)
{
	for (int c = 0; c < lc_last; ++c) {
		const char *name = __console_category_name(c);
		// Equal lengths keep name[i] in bounds and stop a prefix such as "LC_TIM" from matching;
		// LC_ALL is no category of a composite.
		if (c != lc_all && strlen(name) == n) {
			size_t i = 0;
			while (i < n && p[i] == name[i])
				++i;
			if (i == n)
				return c;
		}
	}
	return -1;
}

} // namespace

int __console_locale_set(locale_t l, int mask, const char *name)
{
	// Results gather here and l is written only in the last loop, so a failure leaves l unchanged;
	// null data marks a category not yet given.
	__locale_data *data[lc_last] = {};
	const char *names[lc_last] = {};
	bool composite = false;
	for (const char *p = name; *p; ++p)
		composite |= *p == '=';
	if (!*name) {
		for (int c = 0; c < lc_last; ++c)
			if (c != lc_all && mask & 1 << c &&
			    !(data[c] = __console_locale_find(__console_locale_env(c), &names[c])))
				return -1;
	} else if (!composite) {
		const char *canonical;
		__locale_data *d = __console_locale_find(name, &canonical);
		if (!d)
			return -1;
		for (int c = 0; c < lc_last; ++c)
			data[c] = d, names[c] = canonical;
	} else {
		// LC_CTYPE=C.UTF-8;LC_NUMERIC=C;...
		for (const char *p = name; *p;) {
			const char *eq = p;
			while (*eq && *eq != '=')
				++eq;
			const char *end = *eq ? eq + 1 : eq;
			while (*end && *end != ';')
				++end;
			int c = category(p, static_cast<size_t>(eq - p));
			char value[32];
			// In "LC_CTYPE=C;..." eq is at 8 and end at 10, so n is 1; without '=' it is 0.
			size_t n = *eq ? static_cast<size_t>(end - eq - 1) : 0;
			if (c < 0 || n >= sizeof value)
				return -1;
			for (size_t i = 0; i < n; ++i)
				value[i] = eq[1 + i];
			value[n] = 0;
			// names[c] may outlive value, since the canonical name is in static storage; a
			// category given twice keeps the last.
			if (!(data[c] = __console_locale_find(value, &names[c])))
				return -1;
			p = *end ? end + 1 : end;
		}
	}
	for (int c = 0; c < lc_last; ++c)
		if (c != lc_all && mask & 1 << c) {
			// A composite must name each category in mask; others may be missing, but those
			// present must still be valid.
			if (!data[c])
				return -1;
		}
	for (int c = 0; c < lc_last; ++c)
		if (c != lc_all && mask & 1 << c) {
			l->__locales[c] = data[c];
			l->__names[c] = names[c];
		}
	return 0;
}
