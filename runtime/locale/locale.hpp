// SPDX-License-Identifier: MIT
// The locale objects, in glibc's layout of struct __locale_struct, which
// libstdc++'s "gnu" model reads directly; and what the locale members share.
#pragma once

using size_t = decltype(sizeof 0);

extern "C" {
// One category's data: of the locales there are, "C" and "C.UTF-8", all
// that differs is the codeset, and with it the multibyte conversions.
struct __locale_data {
	const char *codeset;
	bool utf8;
};

struct __locale_struct {
	__locale_data *__locales[13];
	const unsigned short *__ctype_b;
	const int *__ctype_tolower;
	const int *__ctype_toupper;
	const char *__names[13];
};
typedef __locale_struct *locale_t;

// The C locale, which newlocale gives for "C" and freelocale keeps.
extern __locale_struct __console_c_locale;
// The global locale, which setlocale changes.
extern __locale_struct __console_global_locale;
// The thread's locale, as uselocale set it: the global one at first.
extern locale_t __console_locale;
// The category data for "C" and for "C.UTF-8".
extern __locale_data __console_c_data, __console_utf8_data;
// The ctype tables, for bytes -128 to 255 from index 0.
struct __console_ctype_tables {
	unsigned short b[384];
	int lower[384], upper[384];
};
extern const __console_ctype_tables __console_ctype;

// The data and name for a locale name (not LC_ALL's composite), null where
// there is no such locale; "POSIX" is named "C", as glibc names it.
__locale_data *__console_locale_find(const char *name, const char **canonical);
// Sets the categories in mask of l to name, which may be composite
// ("LC_CTYPE=C;LC_NUMERIC=..."): 0, or -1 where a name has no locale.
int __console_locale_set(locale_t l, int mask, const char *name);
// The name that "" stands for in category, from the environment.
const char *__console_locale_env(int category);
// name is the codeset normal names, as glibc compares codesets ("UTF-8"
// is "utf8").
bool __console_codeset_is(const char *name, const char *normal);
// A category's name ("LC_CTYPE"), or null for one that does not exist.
const char *__console_category_name(int category);

void *malloc(size_t);
void free(void *);
int *__errno_location();
size_t strlen(const char *);
int strcmp(const char *, const char *);
}

namespace __console {
constexpr int lc_ctype = 0, lc_all = 6, lc_last = 13;
// Every category's bit, as glibc's LC_ALL_MASK.
constexpr int lc_all_mask = ((1 << lc_last) - 1) & ~(1 << lc_all);

// The thread's LC_CTYPE is UTF-8.
inline bool utf8()
{
	return __console_locale->__locales[lc_ctype]->utf8;
}
} // namespace __console
