// SPDX-License-Identifier: MIT
// The name that "" stands for in a category: LC_ALL, else the category's
// own variable, else LANG, the first that is set and not empty; else "C".
#include "locale/locale.hpp"

extern "C" char *getenv(const char *);

const char *__console_locale_env(int category)
{
	const char *names[] = {"LC_ALL", __console_category_name(category), "LANG"};
	for (const char *n : names)
		if (const char *v = getenv(n); v && *v)
			return v;
	return "C";
}
