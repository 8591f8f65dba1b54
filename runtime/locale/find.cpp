// SPDX-License-Identifier: MIT
// The locales there are: "C" (also "POSIX") and C.UTF-8, whose codeset may
// be spelt as glibc accepts it, in any case and with any punctuation.
#include "locale/locale.hpp"

namespace {

// The spellings of C.UTF-8 met so far, kept as the locale's name: glibc
// names a locale as it was asked for.
char spelt[4][24];

const char *keep(const char *name)
{
	size_t n = strlen(name);
	if (n >= sizeof spelt[0])
		return "C.UTF-8";
	for (auto &s : spelt) {
		if (!s[0])
			for (size_t i = 0; i <= n; ++i)
				s[i] = name[i];
		if (!strcmp(s, name))
			return s;
	}
	return "C.UTF-8";
}

} // namespace

__locale_data *__console_locale_find(const char *name, const char **canonical)
{
	if (!strcmp(name, "C") || !strcmp(name, "POSIX")) {
		*canonical = "C";
		return &__console_c_data;
	}
	if (name[0] == 'C' && name[1] == '.' && __console_codeset_is(name + 2, "utf8")) {
		*canonical = keep(name);
		return &__console_utf8_data;
	}
	return nullptr;
}
