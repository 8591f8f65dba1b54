// SPDX-License-Identifier: MIT
// The C locale, whose codeset glibc names ANSI_X3.4-1968, the UTF-8 data
// that C.UTF-8's categories point to, and the global locale, the C locale
// until setlocale changes it.
#include "locale/locale.hpp"

__locale_data __console_c_data = {"ANSI_X3.4-1968", false};
__locale_data __console_utf8_data = {"UTF-8", true};

namespace {
constexpr __locale_struct c_locale()
{
	__locale_struct l{};
	for (int i = 0; i < __console::lc_last; ++i) {
		l.__locales[i] = &__console_c_data;
		l.__names[i] = "C";
	}
	l.__ctype_b = __console_ctype.b + 128;
	l.__ctype_tolower = __console_ctype.lower + 128;
	l.__ctype_toupper = __console_ctype.upper + 128;
	return l;
}
} // namespace

__locale_struct __console_c_locale = c_locale();
__locale_struct __console_global_locale = c_locale();
locale_t __console_locale = &__console_global_locale;
