// SPDX-License-Identifier: MIT
// What the strtol family shares: the C library's parse of an integer.
#pragma once

namespace strto {

enum : int { negative = 1, overflow = 2, bad_base = 4 };
constexpr int erange = 34, einval = 22;

} // namespace strto

extern "C" {
// s's white space, sign, base prefix and digits, as strtol reads them: the
// magnitude in *v (saturated), *end past the digits (s where there are
// none), and the flags above.
int __console_strto(const char *s, char **end, int base, unsigned long long *v);
int *__errno_location();
}

// The value as a type of at most max's magnitude (min's when negative),
// saturated with ERANGE, as each of the family returns it.
template <class T, class U> T __console_strto_as(const char *s, char **end, int base, U max, U min)
{
	unsigned long long v;
	int f = __console_strto(s, end, base, &v);
	if (f & strto::bad_base) {
		*__errno_location() = strto::einval;
		return 0;
	}
	U lim = f & strto::negative ? min : max;
	if (f & strto::overflow || v > lim) {
		*__errno_location() = strto::erange;
		v = lim;
	}
	return static_cast<T>(f & strto::negative ? -static_cast<U>(v) : static_cast<U>(v));
}
