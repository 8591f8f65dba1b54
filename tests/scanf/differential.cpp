// SPDX-License-Identifier: MIT
// The strtod family's reading and rounding, built hosted, against glibc's
// strtod, strtof and strtold on random decimal constants from a fixed seed:
// bits, end and ERANGE. The exit status is 1 where any differ.
#include "stdlib/float.hpp"
#include <cstdio>
#include <cstdlib>

namespace {

unsigned long long state = 0x9e3779b97f4a7c15ull;

// xorshift64*, enough for inputs.
unsigned next(unsigned n)
{
	state ^= state >> 12, state ^= state << 25, state ^= state >> 27;
	return static_cast<unsigned>((state * 0x2545f4914f6cdd1dull) >> 33) % n;
}

// A decimal constant: sign, digits with a point somewhere, an exponent
// mostly near double's range, sometimes far past it or past long double's.
void make(char *s)
{
	char *p = s;
	if (next(4) == 0)
		*p++ = '-';
	unsigned digits = 1 + next(next(8) ? 20 : 60), point = next(digits + 1);
	for (unsigned i = 0; i < digits; ++i) {
		if (i == point)
			*p++ = '.';
		*p++ = static_cast<char>('0' + next(10));
	}
	int e = next(8) ? static_cast<int>(next(700)) - 350 : static_cast<int>(next(10000)) - 5000;
	p += std::sprintf(p, "e%d", e);
}

template <class T> bool same(T a, T b, unsigned n)
{
	return __builtin_memcmp(&a, &b, n) == 0;
}

} // namespace

int main()
{
	int failed = 0;
	char s[128];
	for (int i = 0; i < 50000; ++i) {
		make(s);
		__console_float v;
		char *want, *got;
		int &err = *__errno_location();
		err = 0;
		double d = std::strtod(s, &want);
		int range = err;
		err = 0;
		got = __console_strtox(s, &double_format, &v);
		bool ok = same(to_double(v), d, sizeof d) && got == want && err == range;
		err = 0;
		float f = std::strtof(s, &want);
		range = err;
		err = 0;
		got = __console_strtox(s, &float_format, &v);
		ok = ok && same(to_float(v), f, sizeof f) && got == want && err == range;
		err = 0;
		long double l = std::strtold(s, &want);
		range = err;
		err = 0;
		got = __console_strtox(s, &long_double_format, &v);
		ok = ok && same(to_long_double(v), l, __LDBL_MANT_DIG__ == 64 ? 10 : sizeof l) && got == want && err == range;
		if (!ok && ++failed < 20)
			std::printf("FAIL %s\n", s);
	}
	std::printf(failed ? "differential: failures: %d\n" : "differential: all %d\n", failed ? failed : 50000);
	return failed != 0;
}
