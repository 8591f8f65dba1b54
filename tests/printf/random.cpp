// SPDX-License-Identifier: MIT
// Random conversions of random values, from a fixed seed, one line each:
// built once with the runtime and once against glibc (-DPRINTF_GLIBC),
// the two outputs must be the same bytes (random.sh).
#include "decl.hpp"

#ifndef PRINTF_RANDOM
#define PRINTF_RANDOM 4000
#endif

namespace {

unsigned long long state = 0x9e3779b97f4a7c15ull;

unsigned long long next()
{
	state ^= state << 13;
	state ^= state >> 7;
	state ^= state << 17;
	return state;
}

unsigned pick(unsigned n)
{
	return static_cast<unsigned>(next() % n);
}

double any_double()
{
	unsigned long long b = next();
	switch (pick(4)) {
	case 0: {
		// Near a tie in decimal: a few digits after the point.
		long long i = static_cast<long long>(next() % 2000001) - 1000000;
		double d = static_cast<double>(i);
		for (unsigned k = pick(8); k; --k)
			d /= 10;
		return d;
	}
	case 1:
		return static_cast<double>(static_cast<long long>(b >> pick(64)));
	default:
		double d;
		__builtin_memcpy(&d, &b, sizeof d);
		return d;
	}
}

long double any_long()
{
	long double v = static_cast<long double>(next() >> pick(64));
	if (pick(2))
		v = -v;
	// Scaled by powers of two, through every exponent the format has.
	int e = static_cast<int>(pick(2 * (__LDBL_MAX_EXP__ + 64))) - __LDBL_MAX_EXP__ - 64;
	for (; e > 0; --e)
		v *= 2;
	for (; e < 0; ++e)
		v /= 2;
	return pick(8) ? v : static_cast<long double>(any_double());
}

char fmt[64], out[8192];

// A random flag set, width and precision after the '%' at p.
char *head(char *p, bool star)
{
	for (const char *f = "-+ #0'"; *f; ++f)
		if (!pick(4))
			*p++ = *f;
	if (star && !pick(6)) {
		*p++ = '*';
	} else if (pick(2)) {
		unsigned w = pick(30);
		p += snprintf(p, 8, "%u", w);
	}
	if (pick(2)) {
		*p++ = '.';
		if (star && !pick(6))
			*p++ = '*';
		else if (pick(4))
			p += snprintf(p, 8, "%u", pick(pick(4) ? 20 : 60));
	}
	return p;
}

// fmt of v, after the width and precision that its stars take.
template <class T> int call(bool sw, bool sp, int w, int pr, T v)
{
	if (sw && sp)
		return snprintf(out, sizeof out, fmt, w, pr, v);
	if (sw || sp)
		return snprintf(out, sizeof out, fmt, sw ? w : pr, v);
	return snprintf(out, sizeof out, fmt, v);
}

void line(int n)
{
	printf("%s -> %d [", fmt, n);
	for (int i = 0; i < n && i < static_cast<int>(sizeof out); ++i)
		printf("%c", out[i] ? out[i] : '@');
	printf("]\n");
}

} // namespace

int main()
{
	const char *ints = "diouxXc";
	const char *lens[] = {"", "hh", "h", "l", "ll", "j", "z", "t", "q"};
	const char *strs[] = {"", "a", "hello world", nullptr};
	for (int c = 0; c < PRINTF_RANDOM; ++c) {
		char *p = fmt;
		*p++ = '<';
		*p++ = '%';
		bool star = pick(2);
		int w = static_cast<int>(pick(40)) - 20, pr = static_cast<int>(pick(50)) - 10;
		p = head(p, star);
		bool sw = false, sp = false;
		for (char *q = fmt; q < p; ++q)
			if (*q == '*')
				(q[-1] == '.' ? sp : sw) = true;
		unsigned kind = pick(10);
		int n;
		if (kind < 4) {
			const char *l = lens[pick(9)];
			char conv = ints[pick(7)];
			if (conv == 'c')
				l = "";
			p += snprintf(p, 8, "%s%c>", l, conv);
			unsigned long long v = next() >> pick(64);
			// Passed as the length says it is.
			if ((*l == 'l' && l[1] == 'l') || *l == 'j' || *l == 'q')
				n = call(sw, sp, w, pr, v);
			else if (*l == 'l' || *l == 'z' || *l == 't')
				n = call(sw, sp, w, pr, static_cast<unsigned long>(v));
			else
				n = call(sw, sp, w, pr, static_cast<unsigned>(v));
		} else if (kind < 8) {
			bool ld = kind == 7;
			char conv = "fFeEgGaA"[pick(8)];
			p += snprintf(p, 8, "%s%c>", ld ? "L" : "", conv);
			if (ld) {
				n = call(sw, sp, w, pr, any_long());
			} else {
				n = call(sw, sp, w, pr, any_double());
			}
		} else {
			p += snprintf(p, 8, "%c>", kind == 8 ? 's' : 'p');
			const char *s = strs[pick(4)];
			const void *v = kind == 8 ? static_cast<const void *>(s)
				: reinterpret_cast<const void *>(static_cast<unsigned long>(next() >> pick(64)) * !!pick(6));
			n = call(sw, sp, w, pr, v);
		}
		line(n);
	}
	return 0;
}
